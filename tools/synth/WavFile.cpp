/*
 * Writes and reads WAV files through one in-memory string of bytes. The put and get helpers fix
 * the byte order as low byte first, whatever the host's own. The writer builds the whole file
 * before opening it, while the reader loads the file and walks its chunks until it meets the
 * samples.
 */
#include "WavFile.h"

#include "Voice.h"

#include <fstream>
#include <iterator>

namespace synth {

namespace {

void put16(std::string& out, std::uint32_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::uint32_t get16(const std::string& in, std::size_t at)
{
    // Without the unsigned casts, a byte such as 0xFF could widen to a negative number and spill
    // into the higher bits.
    return static_cast<unsigned char>(in[at]) | static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + 1])) << 8;
}

std::uint32_t get32(const std::string& in, std::size_t at)
{
    return get16(in, at) | get16(in, at + 2) << 16;
}

} // namespace

bool writeWav(const std::string& path, std::span<const std::int16_t> samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The size leaves out the first 8 of the 44 header bytes: 48000 samples make 96000 data bytes
    // and 96036 here.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t s : samples)
        put16(out, static_cast<std::uint16_t>(s));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open or write stays recorded in the stream, and flushing brings out late errors
    // before the result is taken.
    return static_cast<bool>(file.flush());
}

std::optional<std::vector<std::int16_t>> readWav(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    const std::string in{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
        error = path + " is no WAV file";
        return std::nullopt;
    }
    bool formatSeen = false;
    for (std::size_t at = 12; at + 8 <= in.size();) {
        const std::string id = in.substr(at, 4);
        const std::uint32_t size = get32(in, at + 4);
        const std::size_t body = at + 8;
        // Checked before the body is read, since the size comes from the file.
        if (body + size > in.size()) {
            error = path + ": chunk '" + id + "' runs past the end";
            return std::nullopt;
        }
        if (id == "fmt ") {
            // The size test stands first so that the fields after it are read only if present.
            if (size < 16 || get16(in, body) != 1 || get16(in, body + 2) != 1 || get32(in, body + 4) != kSampleRate
                || get16(in, body + 14) != 16) {
                error = path + " is not 48 kHz mono 16-bit PCM";
                return std::nullopt;
            }
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen) {
                error = path + ": samples before their format";
                return std::nullopt;
            }
            // An odd last byte is dropped.
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(get16(in, body + 2 * i));
            return samples;
        }
        // Chunks start on even offsets: a body of 5 bytes is followed by one of padding. Unknown
        // chunks are skipped this way too.
        at = body + size + (size & 1);
    }
    error = path + " holds no samples";
    return std::nullopt;
}

} // namespace synth
