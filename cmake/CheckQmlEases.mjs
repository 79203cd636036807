// node CheckQmlEases.mjs <qml file>...
//
// Fails on a Behavior whose length, pause or ease is chosen by a property that also moves its target, as in
// `scale: open ? 1 : 0` with `easing.type: open ? Easing.OutBack : Easing.InBack`. Both bindings wake on the same
// change in no set order, and the animation may start with the previous step's ease. The choice belongs to the
// Behavior's own `targetValue`, a transition between states, or a value that the model changes first.
import fs from "node:fs";

// Names that never move with a target: constants, enums (capitalised), and a delegate's place.
const steady = new Set(["index", "modelData", "true", "false", "null", "undefined", "this", "length"]);
const chain = /[A-Za-z_$][\w$]*(?:\s*\.\s*[A-Za-z_$][\w$]*)*/g;

// Blanks comments and the insides of strings, keeping every offset, so that braces and names are the code's own.
function blank(text) {
    let out = "";
    for (let i = 0; i < text.length; ) {
        const two = text.slice(i, i + 2);
        if (two === "//" || two === "/*") {
            const end = two === "//" ? text.indexOf("\n", i) : text.indexOf("*/", i) + 2;
            const stop = end <= 1 ? text.length : end;
            out += text.slice(i, stop).replace(/[^\n]/g, " ");
            i = stop;
        } else if (text[i] === '"' || text[i] === "'" || text[i] === "`") {
            let j = i + 1;
            while (j < text.length && text[j] !== text[i]) j += text[j] === "\\" ? 2 : 1;
            out += text[i] + " ".repeat(Math.max(0, j - i - 1)) + (text[j] ?? "");
            i = j + 1;
        } else {
            out += text[i++];
        }
    }
    return out;
}

function closing(text, open) {
    for (let i = open, depth = 0; i < text.length; ++i) {
        if (text[i] === "{") ++depth;
        else if (text[i] === "}" && --depth === 0) return i;
    }
    return text.length;
}

function opening(text, inside) {
    for (let i = inside - 1, depth = 0; i >= 0; --i) {
        if (text[i] === "}") ++depth;
        else if (text[i] === "{" && depth-- === 0) return i;
    }
    return -1;
}

// The object's own text, its children's bodies blanked.
function ownText(text, open) {
    const end = closing(text, open);
    let out = "";
    for (let i = open + 1, depth = 0; i < end; ++i) {
        if (text[i] === "{") ++depth;
        if (depth === 0 || text[i] === "\n") out += text[i];
        else out += " ";
        if (text[i] === "}") --depth;
    }
    return out;
}

// The expression bound to `name` in `text`, over as many lines as its brackets and operators carry it.
function binding(text, name) {
    const escaped = name.replace(/\./g, "\\s*\\.\\s*");
    const found = new RegExp(`(?:^|[\\n;{])\\s*(?:readonly\\s+)?(?:property\\s+[\\w<>.]+\\s+)?${escaped}\\s*:(?!:)`)
        .exec(text);
    if (!found) return null;
    let i = found.index + found[0].length;
    let depth = 0;
    let expr = "";
    for (; i < text.length; ++i) {
        const c = text[i];
        if ("([{".includes(c)) ++depth;
        if (")]}".includes(c)) {
            if (depth === 0) break;
            --depth;
        }
        if ((c === "\n" || c === ";") && depth === 0) {
            const rest = text.slice(i + 1);
            if (!/^\s*(\?|:|\|\||&&|\+|-|\*|\/)/.test(rest) && !/(\?|:|\|\||&&|\+|-|\*|\/|\()\s*$/.test(expr)) break;
        }
        expr += c;
    }
    return expr;
}

// The names that an expression reads, through the file's own properties; "targetValue" among them when it is keyed.
function names(expr, file, seen = new Set()) {
    const found = new Set();
    for (const [match] of expr.matchAll(chain)) {
        const parts = match.split(".").map((part) => part.trim());
        if (["Theme", "Easing", "Math", "Qt", "Kit", "Art"].includes(parts[0])) continue;
        const last = parts[parts.length - 1];
        // An object is the same object whatever moves: only what is read of it counts.
        if (steady.has(last) || /^[A-Z]/.test(last) || /^\d/.test(last) || file.objects.has(last)) continue;
        found.add(last);
        // A property of this file stands for the names it is bound to.
        const body = file.declared.get(last);
        if (body !== undefined && !seen.has(last)) {
            seen.add(last);
            for (const name of names(body, file, seen)) found.add(name);
        }
    }
    return found;
}

const faults = [];
for (const file of process.argv.slice(2)) {
    const text = blank(fs.readFileSync(file, "utf8"));
    const view = { declared: new Map(), objects: new Set(["root", "parent"]) };
    for (const match of text.matchAll(/\bid\s*:\s*(\w+)/g)) view.objects.add(match[1]);
    for (const match of text.matchAll(/property\s+([\w<>.]+)\s+(\w+)\b/g)) {
        if (/^[A-Z]/.test(match[1])) view.objects.add(match[2]);
    }
    for (const match of text.matchAll(/property\s+[\w<>.]+\s+(\w+)\s*:/g)) {
        const expr = binding(text.slice(match.index), match[1]);
        if (expr !== null) view.declared.set(match[1], expr);
    }
    for (const behavior of text.matchAll(/\bBehavior\s+on\s+([\w.]+)\s*\{/g)) {
        const open = behavior.index + behavior[0].length - 1;
        const body = text.slice(open, closing(text, open) + 1);
        const owner = opening(text, behavior.index);
        if (owner < 0) continue;
        const target = binding(ownText(text, owner), behavior[1]);
        if (!target) continue;
        const moving = names(target, view);
        for (const timing of body.matchAll(/\b(duration|easing(?:\.\w+)?|loops)\s*:/g)) {
            const expr = binding(body.slice(timing.index - 1), timing[1]);
            const read = expr ? names(expr, view) : new Set();
            if (read.has("targetValue")) continue;
            const shared = [...read].filter((name) => moving.has(name));
            if (shared.length) {
                const line = text.slice(0, open + timing.index).split("\n").length;
                faults.push(`${file}:${line}: Behavior on ${behavior[1]} picks its ${timing[1]} by ` +
                            `${shared.join(", ")}, which moves its target too`);
            }
        }
    }
}

if (faults.length) {
    console.error("Key the choice on the Behavior's targetValue, or use states with a transition each way:\n  " +
                  faults.join("\n  "));
    process.exitCode = 1;
}
