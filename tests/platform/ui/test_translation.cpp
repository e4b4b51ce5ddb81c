// Translated texts: one process-wide language chooses the string tables' texts and the
// registered captions; Portuguese fills what a language lacks.

#include "platform/ui/Translation.h"

#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Each test starts with a fresh string table of two entries, one complete and one with Portuguese
// only, then switches the language and reads the texts back through GetText. Captions take the
// other path: they are pushed to a callback instead of being read. The tests share the active
// language, so each relies on the previous one having restored it.
class Translation : public ::testing::Test {
protected:
    void SetUp() override {
        siLang_F_DetailGrid5.AddString(QStringLiteral("IDS_0"), QStringLiteral("Deseja excluir registro?"),
                                       QStringLiteral("Desea borrar el registro?"), QStringLiteral("Do you delete record?"));
        siLang_F_DetailGrid5.AddString(QStringLiteral("IDS_9"), QStringLiteral("Só em português"), {}, {});
    }
    // The language outlives the fixture; left at Spanish, it would break a later test that expects
    // Portuguese without setting it.
    void TearDown() override { SetActiveLanguage(langPortuguese); }
    TTranslator siLang_F_DetailGrid5{QStringLiteral("siLang_F_DetailGrid5")};
};

TEST_F(Translation, TheActiveLanguageChoosesTheText) {
    struct Case {
        int language;
        const char* expected;
    };
    const Case cases[] = {
        {langPortuguese, "Deseja excluir registro?"},
        {langSpanish, "Desea borrar el registro?"},
        {langEnglish, "Do you delete record?"},
        {7, "Deseja excluir registro?"},  // an unknown language reads Portuguese
    };
    for (const Case& c : cases) {
        // All cases fail on the same line, so the trace tells which language was active.
        SCOPED_TRACE(c.language);
        SetActiveLanguage(c.language);
        EXPECT_EQ(siLang_F_DetailGrid5.GetText(QStringLiteral("IDS_0")), QString::fromUtf8(c.expected));
    }
}

TEST_F(Translation, MissingTextsFallBackToPortugueseAndUnknownIdsToThemselves) {
    SetActiveLanguage(langEnglish);
    EXPECT_EQ(siLang_F_DetailGrid5.GetText(QStringLiteral("IDS_9")), QStringLiteral("Só em português"));
    EXPECT_EQ(siLang_F_DetailGrid5.GetText(QStringLiteral("IDS_42")), QStringLiteral("IDS_42"));
}

TEST_F(Translation, CaptionsFollowTheLanguageOfEveryTranslator) {
    QString caption;
    siLang_F_DetailGrid5.AddCaption(QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("&Exit"),
                                    [&caption](const QString& text) { caption = text; });
    // Registering already delivers the text of the current language, before any switch.
    EXPECT_EQ(caption, QStringLiteral("&Sair"));
    TTranslator later(QStringLiteral("siLang_F_EntryGrid5"));
    later.AddString(QStringLiteral("IDS_0"), QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report"));
    SetActiveLanguage(langSpanish);
    EXPECT_EQ(caption, QStringLiteral("&Salir"));
    // IDS_0 exists in both tables; each translator answers from its own.
    EXPECT_EQ(later.GetText(QStringLiteral("IDS_0")), QStringLiteral("Listado"));
}

}  // namespace
