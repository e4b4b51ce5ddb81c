#pragma once

// Translated texts of the forms that carry a translation: a string table per form
// ("IDS_0" in Portuguese, Spanish and English) and, optionally, captions of its controls.
// One process-wide language, set by the module's language dispatcher when the host hands
// it over, chooses the texts of every translator, existing or created later.

#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace ui {

class TComponent;

enum Language { langPortuguese = 1, langSpanish = 2, langEnglish = 3 };

// The active language (1 Portuguese, the default; 2 Spanish; 3 English). Another value
// is kept as given and reads Portuguese texts.
int ActiveLanguage();
// Switches every translator at once (their captions are set again).
void SetActiveLanguage(int language);

class TTranslator {
public:
    explicit TTranslator(QString name);
    ~TTranslator();
    TTranslator(const TTranslator&) = delete;
    TTranslator& operator=(const TTranslator&) = delete;

    const QString& Name() const { return name_; }

    // The string table.
    void AddString(const QString& id, const QString& portuguese, const QString& spanish,
                   const QString& english);
    // The text of `id` in the active language; the Portuguese one when that language has
    // none; the id itself when unknown.
    QString GetText(const QString& id) const;
    QString GetTextIn(const QString& id, int language) const;

    // A caption of a control in the three languages, set now and at every switch.
    // `apply` receives the text (e.g. a control's SetCaption).
    void AddCaption(const QString& portuguese, const QString& spanish, const QString& english,
                    std::function<void(const QString&)> apply);
    void Apply();

private:
    struct Texts {
        QString text[3];
    };
    static QString pick(const Texts& texts, int language);
    QString name_;
    std::map<QString, Texts> strings_;
    std::vector<std::pair<Texts, std::function<void(const QString&)>>> captions_;
};

}  // namespace ui
