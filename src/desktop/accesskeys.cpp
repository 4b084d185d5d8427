#include "desktop/accesskeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace korvala {

namespace {

// The caption as the user reads it: an earlier mark taken off, a written "&&" kept as one "&".
QString captionOf(const QString& text) {
    QString caption;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        caption += text[i];
    }
    return caption;
}

// Where in `caption` the access key lies, or -1: word starts first, then any letter.
qsizetype keyPosition(const QString& caption, QSet<QString>& taken) {
    const auto free = [&](qsizetype i) {
        return caption[i].isLetterOrNumber() && !taken.contains(caption[i].toCaseFolded());
    };
    for (qsizetype i = 0; i < caption.size(); ++i)
        if ((i == 0 || !caption[i - 1].isLetterOrNumber()) && free(i)) return i;
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (free(i)) return i;
    return -1;
}

void assignAmong(const QList<QAction*>& actions) {
    QSet<QString> taken;
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        const QString caption = captionOf(action->text());
        const qsizetype key = keyPosition(caption, taken);
        QString marked = caption;
        marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (key >= 0) {
            taken.insert(caption[key].toCaseFolded());
            // Each "&" before the key was doubled, so the key moved on by as many places.
            marked.insert(key + caption.left(key).count(QLatin1Char('&')), QLatin1Char('&'));
        }
        action->setText(marked);
        if (QMenu* menu = action->menu()) assignAmong(menu->actions());
    }
}

} // namespace

void assignAccessKeys(QMenuBar& bar) {
    assignAmong(bar.actions());
}

} // namespace korvala
