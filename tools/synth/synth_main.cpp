// Makes every sound of the catalogue: platewise_synth OUTPUT_DIRECTORY writes
// OUTPUT_DIRECTORY/<asset name>.wav.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/audio/wav_file.h"
#include "tools/synth/sounds.h"

// Returns 2 for a wrong command line and 1 for a failure while working. The first failure ends the
// run, and clips already renamed into place stay there.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: platewise_synth OUTPUT_DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code ec;
    // A directory that already exists is no error here, so a rerun into the same place works.
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        std::fprintf(stderr, "platewise_synth: cannot create %s: %s\n", directory.c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (const Tessel::TsSound& sound : Tessel::TsSound::All()) {
        const std::string name(sound.Path());
        const std::optional<synth::StereoBuffer> buffer = synth::synthesise(sound);
        // A catalogue entry without a recipe fails the whole run, so a newly added sound cannot go
        // unnoticed.
        if (!buffer) {
            std::fprintf(stderr,
                         "platewise_synth: %s is in the sound catalogue but has no recipe in tools/synth\n",
                         name.c_str());
            return 1;
        }
        // The vector holds left and right by turns, so its size is divided by the channel count to
        // give frames: 96000 floats are 48000 stereo frames.
        const std::vector<float> samples = buffer->interleaved();
        const platform::AudioClip clip =
            platform::clipOfFloats(samples.data(), samples.size() / platform::k_AudioChannels);
        // Written beside and renamed, so that an interrupted build never leaves half a clip.
        const std::filesystem::path target = directory / (name + ".wav");
        const std::filesystem::path temporary = directory / (name + ".wav.part");
        if (!platform::writeWav(temporary, clip)) {
            std::fprintf(stderr, "platewise_synth: cannot write %s\n", temporary.c_str());
            return 1;
        }
        // Both names lie in one directory, and the rename replaces a clip left by an earlier run.
        std::filesystem::rename(temporary, target, ec);
        if (ec) {
            std::fprintf(stderr, "platewise_synth: cannot write %s: %s\n", target.c_str(),
                         ec.message().c_str());
            return 1;
        }
    }
    // The title's tune, which the game asks for on its first frame: the desktop reads it while its
    // window opens.
    const std::filesystem::path start = directory / "start.txt";
    // Comes after the loop, so this run writes the list only once each clip is in place.
    const std::filesystem::path startPart = directory / "start.txt.part";
    {
        std::ofstream out(startPart, std::ios::trunc);
        out << "platewise-sounds-start 1\nclips TsSoundSnd3\n";
        // The flush brings out write errors that the destructor would swallow, and it also fails
        // if the file never opened. The enclosing block closes the stream before the rename.
        if (!out.flush()) {
            std::fprintf(stderr, "platewise_synth: cannot write %s\n", startPart.c_str());
            return 1;
        }
    }
    std::filesystem::rename(startPart, start, ec);
    if (ec) {
        std::fprintf(stderr, "platewise_synth: cannot write %s: %s\n", start.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}
