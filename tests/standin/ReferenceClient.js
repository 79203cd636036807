// Signs in to the stand-in with Microsoft's SignalR client and Node's own AES, and prints what it reads.
const { createCipheriv, createDecipheriv } = require("crypto");
const signalR = require("@microsoft/signalr");

async function main(server) {
    const configuration = await (await fetch(`${server}/Configs/`)).json();
    const hub = new signalR.HubConnectionBuilder()
        .withUrl(`${configuration.ApiMode.ApiData[0].Uri}/a+b/c=`)
        .configureLogging(signalR.LogLevel.Error)
        .build();
    const ask = async (method, answer, ...values) => {
        const answered = new Promise(resolve => hub.on(answer, (...received) => resolve(received)));
        await hub.invoke(method, ...values);
        return answered;
    };
    await hub.start();

    const hello = Buffer.from(JSON.stringify({ RequestType: "CheckServer", Did: "node" })).toString("base64");
    const handshake = await ask("CheckServer", "ResultCheckServer", hello, 1, "1.0.0");
    const [key, iv] = handshake.slice(2, 4).map(text => Buffer.from(text.split("+%")[1], "base64"));
    const run = (make, bytes) => {
        const cipher = make("aes-256-cbc", key, iv);
        return Buffer.concat([cipher.update(bytes), cipher.final()]);
    };
    const seal = record => run(createCipheriv, Buffer.from(JSON.stringify(record))).toString("base64");
    const open = text => JSON.parse(run(createDecipheriv, Buffer.from(text, "base64")));
    console.log(open(handshake[0]).Result);

    const registration = { RequestType: "Register", Did: "node", RegisterData: { Gender: "Male", AgeYear: "1370" } };
    const login = await ask("CheckPlayers", "ResultGetUser", seal(registration));
    console.log(open(login[0]).Result, open(login[4])[0].NameFA);
    await hub.stop();
}

main(process.argv[2]).catch(error => {
    console.error(error);
    process.exit(1);
});
