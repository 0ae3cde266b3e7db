#pragma once

#include "platform/services.h"

#include <array>
#include <memory>

// Only the players' own source needs QtMultimedia; users of the cues do not.
class QSoundEffect;

namespace tallyvan {

// The six cues, each on its own player opened once on the program's embedded sound. Playing
// never waits for the sound; a player whose sound failed to load stays silent for the whole run.
class QtSoundCues : public SoundCues {
public:
    // `folder` holds <cue>.wav for every cue; the program plays its embedded sounds.
    explicit QtSoundCues(const QString& folder = QStringLiteral(":/sounds"));
    ~QtSoundCues() override;

    void play(Cue cue) override;

    // The file a cue plays: <folder>/click.wav, ...
    static QString soundFile(Cue cue, const QString& folder = QStringLiteral(":/sounds"));
    // False once the cue's player has failed; it then plays nothing.
    bool isUsable(Cue cue) const;

private:
    static constexpr int cueCount = 6;
    std::array<std::unique_ptr<QSoundEffect>, cueCount> m_players;
};

} // namespace tallyvan
