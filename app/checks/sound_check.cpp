/*
 * Checks that each sound of the catalogue has a clip that can be read and is not empty.
 * findSoundProblems gathers the problems for a directory and a list of sounds, and checkSounds
 * runs it over the whole catalogue, prints the result and reduces it to true or false.
 */
#include "app/checks/sound_check.h"

#include <cstdio>
#include <system_error>

#include "platform/audio/wav_file.h"

namespace app {

std::vector<std::string> findSoundProblems(const std::filesystem::path& directory,
                                           std::span<const Tessel::TsSound> sounds) {
    std::vector<std::string> problems;
    for (const Tessel::TsSound& sound : sounds) {
        const std::string name(sound.Path());
        const std::filesystem::path path = directory / (name + ".wav");
        std::error_code ec;
        // With the error code given, a path that cannot be examined does not throw; it counts as
        // missing.
        if (!std::filesystem::exists(path, ec)) {
            problems.push_back(name + ": missing (" + path.string() + ")");
            continue;
        }
        platform::AudioClip clip;
        std::string error;
        // The clip is decoded in full, not just found, and the length is looked at only after a
        // good read. A sound adds at most one problem, so the count printed below is also the
        // number of bad sounds.
        if (!platform::readWav(path, clip, error)) {
            problems.push_back(name + ": cannot be read: " + error);
        } else if (clip.frameCount() == 0) {
            problems.push_back(name + ": holds no sound");
        }
    }
    return problems;
}

bool checkSounds(const std::filesystem::path& directory) {
    const auto& sounds = Tessel::TsSound::All();
    const auto problems = findSoundProblems(directory, sounds);
    for (const auto& problem : problems)
        std::printf("%s\n", problem.c_str());
    if (!problems.empty()) {
        std::printf("%zu problem(s) with the %d sounds in %s\n", problems.size(), Tessel::TsSound::Length,
                    directory.c_str());
        return false;
    }
    std::printf("all %d sounds present in %s\n", Tessel::TsSound::Length, directory.c_str());
    return true;
}

}  // namespace app
