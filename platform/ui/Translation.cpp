#include "platform/ui/Translation.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

int currentLanguage = langPortuguese;

std::vector<TTranslator*>& translators() {
    static std::vector<TTranslator*> all;
    return all;
}

}  // namespace

int ActiveLanguage() { return currentLanguage; }

void SetActiveLanguage(int language) {
    currentLanguage = language;
    const std::vector<TTranslator*> all = translators();
    for (TTranslator* translator : all)
        translator->Apply();
}

TTranslator::TTranslator(QString name) : name_(std::move(name)) { translators().push_back(this); }

TTranslator::~TTranslator() {
    auto& all = translators();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

QString TTranslator::pick(const Texts& texts, int language) {
    if (language >= langPortuguese && language <= langEnglish) {
        const QString& text = texts.text[language - 1];
        if (!text.isEmpty())
            return text;
    }
    return texts.text[0];
}

void TTranslator::AddString(const QString& id, const QString& portuguese, const QString& spanish,
                            const QString& english) {
    strings_[id] = Texts{{portuguese, spanish, english}};
}

QString TTranslator::GetText(const QString& id) const { return GetTextIn(id, currentLanguage); }

QString TTranslator::GetTextIn(const QString& id, int language) const {
    const auto it = strings_.find(id);
    if (it == strings_.end())
        return id;
    return pick(it->second, language);
}

void TTranslator::AddCaption(const QString& portuguese, const QString& spanish, const QString& english,
                             std::function<void(const QString&)> apply) {
    Texts texts{{portuguese, spanish, english}};
    apply(pick(texts, currentLanguage));
    captions_.emplace_back(std::move(texts), std::move(apply));
}

void TTranslator::Apply() {
    for (const auto& [texts, apply] : captions_)
        apply(pick(texts, currentLanguage));
}

}  // namespace ui
