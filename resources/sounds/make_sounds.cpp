// Writes the six sound cues of the program as 16-bit mono PCM WAV files, plus the Qt resource
// file that embeds them. Each cue is a short tone shape of its own, so they are easy to tell
// apart: a tick, a rising and a falling chirp, a double tick, two rising notes and a long sweep.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;

// Frequency (Hz) and loudness (0..1) at time t (seconds) of a cue lasting `seconds`.
struct Shape {
    std::string name;
    double seconds;
    std::function<double(double t)> frequency;
    std::function<double(double t)> loudness;
};

double fade(double t, double seconds, double edge = 0.004) {
    // Short linear fades at both ends keep the speaker from popping.
    return std::min({1.0, t / edge, (seconds - t) / edge});
}

std::vector<std::int16_t> render(const Shape& shape) {
    const int count = int(shape.seconds * sampleRate);
    std::vector<std::int16_t> samples(count);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        phase += 2 * std::numbers::pi * shape.frequency(t) / sampleRate;
        const double level =
            0.45 * shape.loudness(t) * std::max(0.0, fade(t, shape.seconds)) * std::sin(phase);
        samples[i] = std::int16_t(std::lround(level * 32767));
    }
    return samples;
}

void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {char(v & 0xff), char(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.put(char((v >> shift) & 0xff));
}

bool writeWave(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);             // format chunk size
    put16(out, 1);              // PCM
    put16(out, 1);              // mono
    put32(out, sampleRate);     // samples per second
    put32(out, sampleRate * 2); // bytes per second
    put16(out, 2);              // bytes per frame
    put16(out, 16);             // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::int16_t s : samples)
        put16(out, std::uint16_t(s));
    return bool(out);
}

std::vector<Shape> shapes() {
    const auto decay = [](double rate) { return [rate](double t) { return std::exp(-t * rate); }; };
    const auto steady = [](double) { return 1.0; };
    return {
        {"click", 0.035, [](double) { return 2000.0; }, decay(90)},
        {"insert", 0.12, [](double t) { return 400 + 500 * t / 0.12; }, steady},
        {"delete", 0.15, [](double t) { return 900 - 600 * t / 0.15; }, steady},
        {"scroll", 0.07, [](double) { return 1300.0; },
         [](double t) { return (t < 0.025 || t > 0.045) ? 1.0 : 0.0; }},
        {"redo", 0.16, [](double t) { return t < 0.08 ? 660.0 : 880.0; }, steady},
        {"zoom", 0.35, [](double t) { return 200 * std::pow(8.0, t / 0.35); }, decay(2)},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds <output folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::ofstream qrc(folder + "/tallyvan_sounds.qrc");
    qrc << "<RCC>\n  <qresource prefix=\"/sounds\">\n";
    for (const Shape& shape : shapes()) {
        const std::string file = shape.name + ".wav";
        if (!writeWave(folder + "/" + file, render(shape))) {
            std::cerr << "cannot write " << folder << "/" << file << "\n";
            return 1;
        }
        qrc << "    <file>" << file << "</file>\n";
    }
    qrc << "  </qresource>\n</RCC>\n";
    return qrc ? 0 : 1;
}
