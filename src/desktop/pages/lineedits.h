// The edits' maximum length limits only what the user types. A text that the program
// shows (a value from the clock or a file) is shown whole, however long it is, and the
// user may still shorten it; Qt's own maximum length would cut it on every refresh.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace korvala {

// What the user may type: at most `limit` characters (0: no limit). A longer text that
// the program has set may be shortened but not lengthened; a paste is cut to fit.
void limitTyping(QLineEdit& edit, int limit);
int typingLimit(const QLineEdit& edit);

// Turns the maximum length that each edit of the form was designed with into its typing limit.
void limitTypingAsDesigned(QWidget& form);

// Every text the program puts into an edit goes through here.
void setShownText(QLineEdit& edit, const QString& text);

} // namespace korvala
