// Packs our own glyphs and the listed game-icons into one JSON file of name -> SVG.
// Usage: pack-icons.mjs <icons.txt> <glyph folder> <game-icons icons.json> <output>
import fs from "node:fs";
import path from "node:path";

const [listFile, glyphFolder, libraryFile, output] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, "utf8");
const library = JSON.parse(read(libraryFile));
const icons = new Map();

for (const file of fs.readdirSync(glyphFolder))
    icons.set(path.parse(file).name, read(path.join(glyphFolder, file)));

for (const name of read(listFile).split("\n").map((line) => line.trim())) {
    if (!name || name.startsWith("#") || icons.has(name))
        continue;
    if (!Object.hasOwn(library.icons, name)) {
        console.error(`${listFile}: error: there is no icon named "${name}"`);
        process.exitCode = 1;
        continue;
    }
    const { body, width = library.width, height = library.height } = library.icons[name];
    icons.set(name, `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}">${body}</svg>`);
}

if (!process.exitCode)
    fs.writeFileSync(output, JSON.stringify(Object.fromEntries(icons)));
