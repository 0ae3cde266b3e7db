#include "platform/qt_sound_cues.h"

#include <QSoundEffect>
#include <QUrl>

// The sounds live in a static library; registering them here keeps them in every link.
static void registerSounds() {
    Q_INIT_RESOURCE(tallyvan_sounds);
}

namespace tallyvan {

namespace {

constexpr Cue allCues[] = {Cue::Click, Cue::Insert, Cue::Delete, Cue::Scroll, Cue::Redo, Cue::Zoom};

} // namespace

QtSoundCues::QtSoundCues(const QString& folder) {
    registerSounds();
    for (Cue cue : allCues) {
        auto player = std::make_unique<QSoundEffect>();
        const QString file = soundFile(cue, folder);
        player->setSource(file.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + file)
                                                            : QUrl::fromLocalFile(file));
        m_players[int(cue)] = std::move(player);
    }
}

QtSoundCues::~QtSoundCues() = default;

QString QtSoundCues::soundFile(Cue cue, const QString& folder) {
    return folder + QLatin1Char('/') + cueName(cue) + QStringLiteral(".wav");
}

bool QtSoundCues::isUsable(Cue cue) const {
    const QSoundEffect* player = m_players[int(cue)].get();
    return player && player->status() != QSoundEffect::Error;
}

void QtSoundCues::play(Cue cue) {
    if (!isUsable(cue))
        return;
    QSoundEffect* player = m_players[int(cue)].get();
    // A cue played again while it still sounds starts over, as a new command would.
    player->stop();
    player->play();
}

} // namespace tallyvan
