#include "desktop/pages/lineedits.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace korvala {

namespace {

constexpr int kNoMaximum = 32767; // QLineEdit's own "no maximum length"

class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit& edit, int limit) : QValidator(&edit), limit_(limit) {
        // The length before each change: the edit already holds the changed text when it asks.
        connect(&edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { lastLength_ = text.size(); });
        lastLength_ = edit.text().size();
    }

    State validate(QString& input, int& position) const override {
        if (programSetting_ || limit_ <= 0) return Acceptable;
        const qsizetype allowed = std::max<qsizetype>(limit_, lastLength_);
        const qsizetype excess = input.size() - allowed;
        if (excess <= 0) return Acceptable;
        // What was just typed or pasted ends at the cursor: the part that does not fit goes.
        if (position < excess) return Invalid;
        input.remove(position - excess, excess);
        position -= static_cast<int>(excess);
        return Acceptable;
    }

    int limit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }
    bool programSetting_ = false;

private:
    int limit_;
    qsizetype lastLength_ = 0;
};

TypingLimit* typingLimitOf(const QLineEdit& edit) {
    return const_cast<TypingLimit*>(dynamic_cast<const TypingLimit*>(edit.validator()));
}

} // namespace

void limitTyping(QLineEdit& edit, int limit) {
    edit.setMaxLength(kNoMaximum);
    if (TypingLimit* existing = typingLimitOf(edit)) {
        existing->setLimit(limit);
        return;
    }
    edit.setValidator(new TypingLimit(edit, limit));
}

int typingLimit(const QLineEdit& edit) {
    const TypingLimit* validator = typingLimitOf(edit);
    return validator ? validator->limit() : 0;
}

void limitTypingAsDesigned(QWidget& form) {
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        if (edit->maxLength() < kNoMaximum) limitTyping(*edit, edit->maxLength());
}

void setShownText(QLineEdit& edit, const QString& text) {
    TypingLimit* validator = typingLimitOf(edit);
    if (validator) validator->programSetting_ = true;
    edit.setText(text);
    if (validator) validator->programSetting_ = false;
}

} // namespace korvala
