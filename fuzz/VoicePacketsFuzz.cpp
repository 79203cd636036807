#include "Fuzz.h"
#include "voice/audio/SpeakerStream.h"
#include "voice/link/LinkSeal.h"
#include "voice/link/Packets.h"

namespace {

/// A listener bridges a gap of at most this many frames.
constexpr int kLongestGap = 200 / Voice::kFrameMs;

const QByteArray kSecret(Voice::kSecretBytes, 'k');
/// The same every run, so that a finding plays again.
const QByteArray kHello = Voice::SecretId(kSecret) + QByteArray(Voice::kHelloBytes / 2, 's');

} // namespace

/// Packets, each behind a byte that holds its length, which also picks the channel. A length of zero plays one
/// frame. Each goes over a sealed link, and what arrives is read.
void Try(const QByteArray& input)
{
    Voice::LinkSeal sender(kSecret, kHello, Voice::LinkSeal::Side::Client);
    Voice::LinkSeal receiver(kSecret, kHello, Voice::LinkSeal::Side::Server);
    std::optional<Voice::SpeakerStream> stream;
    Voice::DecodedFrame sound;
    int spoken = 0;
    for (qsizetype start = 0; start < input.size(); start += 1 + uchar(input[start])) {
        const QByteArray bytes = input.mid(start + 1, uchar(input[start]));
        if (bytes.isEmpty() && stream)
            stream->Pull(sound);

        const int channel = uchar(input[start]) % Voice::kSealedChannels;
        Require(!receiver.Open(channel, bytes), "bytes that nobody sealed do not open");
        const QByteArray sealed = sender.Seal(channel, bytes);
        Require(receiver.Open(channel, sealed) == bytes, "a sealed packet opens as it was");
        Require(!receiver.Open(channel, sealed), "a packet opens once");

        const std::optional<Voice::Packet> packet = Voice::Decode(bytes);
        if (!packet)
            continue;

        const QByteArray encoded = Voice::Encode(*packet);
        Require(encoded.size() == bytes.size(), "every byte of a packet is accounted for");
        Require(Voice::Decode(encoded) == packet, "a relayed packet arrives unchanged");
        if (const auto* speech = std::get_if<Voice::Speech>(&*packet)) {
            (stream ? *stream : stream.emplace()).Put(speech->Frame);
            ++spoken;
        }
    }

    for (int frames = 0; stream && stream->Pull(sound); ++frames)
        Require(frames <= (spoken + 1) * kLongestGap, "a speaker who sends nothing more falls silent");
}
