// The transported invoices of a freight bill, headless on a fresh clone of the stand-in
// plant: the group of the bill's page and its record editor, saved through the editor's
// own transaction.
//
// Fixture: bill 997451 of company 1. Outgoing invoices with NF-e: 997451 (number 7451,
// series 1, authorised), 997452 (number 7451, series 2, authorised: the same number
// in another series), 997453 (number 7453, company 1, contingency form 2), 997454
// (number 7453 in company 2, authorised), 997455 (number 7455, company 1, rejected).

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QWidget>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/freight/FreteCTRCNotas.h"
#include "src/freight/U_Frete_CTRC_Nota.h"
#include "tests/support/SegundaEstacao.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// The keys of invoices 997451, 997452 and 997453, which SetUp stores with them. Where two invoices
// share a number, the key displayed tells which one was taken.
constexpr const char* kChave1 = "50261200000000000000550010000074511000074510";
constexpr const char* kChave2 = "50261200000000000000550020000074511000074529";
constexpr const char* kChave3 = "50261200000000000000550010000074531000074537";
// A key that belongs to none of the invoices SetUp inserts. It has the full 44 digits, so cutting
// it to 43, or replacing the last digit with a letter, breaks one rule at a time.
constexpr const char* kChaveTerceiro = "35261211111111111111550010000012341000012348";

// Each test presses a button of the invoice group, plays the user inside the editor that opens,
// and then reads the table through a query of its own, so what it compares is what was really
// stored.
class FreteCTRCNota : public ::testing::Test {
protected:
    void SetUp() override {
        // Each invoice has the same number as sequencial_nota_saida and as id_nota_fiscal, so
        // 997452 names it in both tables. The three keys go into the placeholders in a single arg
        // call.
        base.exec(QStringLiteral(
            "insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, data_emissao)"
            "  values (997451, 1, 7451, current_date);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, id_nota_fiscal)"
            "  values (997451, 1, 7451, '1', current_date, 997451), (997452, 1, 7451, '2', current_date, 997452),"
            "         (997453, 1, 7453, '1', current_date, 997453), (997454, 2, 7453, '1', current_date, 997454),"
            "         (997455, 1, 7455, '1', current_date, 997455);"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, situacao, forma_emissao, chave_acesso)"
            "  values (997451, 1, 7451, '1', 'A', 1, '%1'), (997452, 1, 7451, '2', 'A', 1, '%2'),"
            "         (997453, 1, 7453, '1', 'E', 2, '%3'), (997454, 2, 7453, '1', 'A', 1, '50261299999999999999550010000074531000074530'),"
            "         (997455, 1, 7455, '1', 'R', 1, '50261200000000000000550010000074551000074552')")
                      .arg(QLatin1String(kChave1), QLatin1String(kChave2), QLatin1String(kChave3)));
        // The search form is reached through a global pointer, so each test makes its own and
        // TearDown frees it and clears the pointer.
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        pagina = std::make_unique<QWidget>();
        notas = std::make_unique<freight::FreteCTRCNotas>(pagina.get(), pagina.get());
        // The group asks for its bill and for the bill's saving through these two callbacks. Here
        // the id is fixed and the saving is only counted. Both are in place before Reabre loads
        // the list.
        notas->IdFrete = [] { return QVariant(997451); };
        notas->GravaFrete = [this] { ++gravacoesFrete; };
        notas->Reabre();
    }
    void TearDown() override {
        // Refusals appear as messages, not as errors, so a failed test also reports the texts
        // shown up to then.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        // The group goes before the widget it was built on.
        notas.reset();
        pagina.reset();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal5 = nullptr;
    }

    // "Inclui" with `passos` typed in the editor, then its save; the editor closes
    // whatever the save did.
    void inclui(const std::function<void(TF_Frete_CTRC_Nota&, db::Query&)>& passos) { abre(*notas->B_IncluiNota, passos); }
    void altera(const std::function<void(TF_Frete_CTRC_Nota&, db::Query&)>& passos) { abre(*notas->B_AlteraNota, passos); }
    // The script is registered before the click because the click does not return until the modal
    // editor has closed; the steps run inside it.
    void abre(ui::TSpeedButton& botao, const std::function<void(TF_Frete_CTRC_Nota&, db::Query&)>& passos) {
        seam.OnShowModal([&](QWidget& janela) {
            // A cast to a reference throws if another window opens in place of the editor, so the
            // steps cannot run against the wrong form.
            auto& e = dynamic_cast<TF_Frete_CTRC_Nota&>(janela);
            try {
                passos(e, *e.MainTable);
                // The save is inside the try because a refused save raises EAbort, just as a
                // refused step may.
                e.B_Grava->Click();
            } catch (const db::EAbort&) {
                // Refused: the user leaves without saving.
                e.MainTable->Cancel();
                // Cancel drops the row being edited and CancelUpdates the changes still held in
                // the dataset, so a refused invoice leaves nothing pending.
                e.MainTable->CancelUpdates();
            }
            // The editor closes with mrOk even after a refusal; the tests judge by the messages
            // and the stored rows, not by this result.
            return int(ui::mrOk);
        });
        botao.Click();
    }
    // Gives the bill's rows as model|own|invoice id|number|key, joined by semicolons in id order,
    // with "-" for null and an empty string for no rows. "55|1|997452|7451|-" is an own NF-e whose
    // key is not stored in the row.
    QString linhas() const {
        return base.scalar(QStringLiteral(
                               "select coalesce(string_agg(modelo_nf || '|' || nota_fiscal_propria || '|' || coalesce(sequencial_nota_saida::text, '-')"
                               " || '|' || coalesce(numero_documento::text, '-') || '|' || coalesce(chave_acesso_nfe, '-'), ';'"
                               " order by id_frete_ctrc_nota), '') from orbex_pec.frete_ctrc_nota where id_frete_ctrc = 997451"))
            .toString();
    }
    // Sets the field directly, without going through the control. That is why the tests call
    // DBEdit1Exit, cxRadioEspecieClick or checkNotaPropriaClick themselves where the form has to
    // react.
    static void campo(db::Query& q, const char* nome, const QVariant& valor) { q.FieldByName(QString::fromLatin1(nome)).SetValue(valor); }

    // The database is declared first because the session is opened from it; members are destroyed
    // in reverse order, so the session closes before its database goes.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    std::unique_ptr<QWidget> pagina;
    std::unique_ptr<freight::FreteCTRCNotas> notas;
    int gravacoesFrete = 0;
};

TEST_F(FreteCTRCNota, TheSearchChoosesTheOwnInvoiceAndItsKeyByItsKeyNotItsNumber) {
    // Invoice 997452 shares its number with 997451: the key shown and stored follows
    // the invoice chosen.
    inclui([&](TF_Frete_CTRC_Nota& e, db::Query& q) {
        // A new invoice starts as an own NF-e already tied to the bill, and the visible panels
        // have to match those starting values.
        EXPECT_EQ(q.FieldByName(QStringLiteral("MODELO_NF")).AsString(), QStringLiteral("55"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA")).AsInteger(), 1);
        EXPECT_EQ(q.FieldByName(QStringLiteral("ID_FRETE_CTRC")).AsInteger(), 997451);
        EXPECT_TRUE(e.PanelNFe->Visible());
        EXPECT_TRUE(e.PanelNotaPropria->Visible());
        EXPECT_FALSE(e.PanelNotaTerceiros->Visible());
        EXPECT_FALSE(e.PanelModelo1A->Visible());
        // Registered while the editor's own script is running, so that it serves the next modal
        // window, the search opened by the click below.
        seam.OnShowModal([](QWidget& w) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(w);
            // Authorised and contingency NF-e only.
            EXPECT_FALSE(pesquisa.Query.Locate(QStringLiteral("Sequencial"), 997455));
            EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Sequencial"), 997453));
            // This Locate has to come last: it leaves the search standing on 997452, and that is
            // the row mrOk picks.
            EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Sequencial"), 997452));
            return int(ui::mrOk);
        });
        e.B_PesquisaNota->Click();
        // The number alone would fit 997451 as well; only the key below shows that the right
        // series was taken.
        EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger(), 7451);
        EXPECT_EQ(e.LabelChaveAcesso->Caption(), QLatin1String(kChave2));
    });
    EXPECT_EQ(gravacoesFrete, 1);
    // The row keeps a reference to the own invoice and leaves its own key column empty. The key
    // the list shows in CHAVE_ACESSO below must therefore come from the invoice.
    EXPECT_EQ(linhas(), QStringLiteral("55|1|997452|7451|-"));
    ASSERT_EQ(notas->Q_FreteCTRCNota.RecordCount(), 1);
    EXPECT_EQ(notas->Q_FreteCTRCNota.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), QLatin1String(kChave2));
    EXPECT_EQ(notas->Q_FreteCTRCNota.FieldByName(QStringLiteral("NF_PROPRIA_DESCRICAO")).AsString(), QStringLiteral("PRÓPRIA"));
    EXPECT_EQ(notas->Q_FreteCTRCNota.FieldByName(QStringLiteral("MODELO_DESCRICAO")).AsString(), QStringLiteral("NFe"));
    EXPECT_TRUE(notas->B_AlteraNota->Enabled());
}

TEST_F(FreteCTRCNota, ATypedNumberFindsOnlyOneAuthorisedInvoiceOfTheBillsCompany) {
    // Number 7453 exists in companies 1 and 2 but only once in the bill's, so it is found. Number
    // 7451 exists in two series of that company, so none is chosen and the user is sent to the
    // search.
    const struct {
        const char* nome;
        int numero;
        const char* salvo;     // the row stored, empty when refused
        const char* mensagem;  // the text shown, empty for none
    } casos[] = {
        // 7453 in company 2 too: company 1's contingency NF-e is the one.
        {"unica na empresa", 7453, "55|1|997453|7453|-", ""},
        {"duas series", 7451, "",
         "Há mais de uma NF-e autorizada com este número na empresa do frete. Escolha a nota pela pesquisa (F3)."},
        {"rejeitada", 7455, "", "É necessário escolher a Nota Saída própria transportada (pesquisa ou número de uma NF-e autorizada da empresa)!"},
        {"inexistente", 9999, "", "É necessário escolher a Nota Saída própria transportada (pesquisa ou número de uma NF-e autorizada da empresa)!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The seam collects messages through the whole test, so they are cleared for each case.
        seam.messages.clear();
        // Removes what an earlier case stored, so that linhas() shows this case alone; Reabre then
        // brings the list into line with the emptied table.
        base.exec(QStringLiteral("delete from orbex_pec.frete_ctrc_nota"));
        notas->Reabre();
        inclui([&](TF_Frete_CTRC_Nota& e, db::Query& q) {
            campo(q, "NUMERO_DOCUMENTO", c.numero);
            // Leaving the number field is what looks the invoice up, so the exit handler is called
            // once the number is in place.
            e.DBEdit1Exit(e.DBEdit1);
            if (QString::fromUtf8(c.salvo).isEmpty()) {
                // Whether the number is ambiguous, rejected or unknown, the exit must leave the
                // invoice id empty rather than hold a guess.
                EXPECT_TRUE(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).IsNull());
            }
        });
        EXPECT_EQ(linhas(), QString::fromUtf8(c.salvo));
        if (*c.mensagem) {
            EXPECT_TRUE(seam.Texts().contains(QString::fromUtf8(c.mensagem)));
        } else {
            EXPECT_TRUE(seam.Texts().isEmpty());
        }
    }
    // A number changed after the search drops the invoice chosen for the one typed.
    base.exec(QStringLiteral("delete from orbex_pec.frete_ctrc_nota"));
    notas->Reabre();
    inclui([&](TF_Frete_CTRC_Nota& e, db::Query& q) {
        // The editor now holds 997452 beside a number that is not its own, 7453; leaving the field
        // must replace it with 997453 and show that invoice's key.
        campo(q, "SEQUENCIAL_NOTA_SAIDA", 997452);
        campo(q, "NUMERO_DOCUMENTO", 7453);
        e.DBEdit1Exit(e.DBEdit1);
        EXPECT_EQ(e.LabelChaveAcesso->Caption(), QLatin1String(kChave3));
    });
    EXPECT_EQ(linhas(), QStringLiteral("55|1|997453|7453|-"));
}

// The cases cover two kinds: another issuer's NF-e, whose key must be 44 characters and digits
// only, and a model 1A invoice, which needs both a number and a date.
TEST_F(FreteCTRCNota, EachKindIsCheckedBeforeAnythingIsWritten) {
    const struct {
        const char* nome;
        std::function<void(db::Query&)> preenche;
        const char* mensagem;
    } casos[] = {
        {"chave curta", [](db::Query& q) { campo(q, "NOTA_FISCAL_PROPRIA", 0); campo(q, "CHAVE_ACESSO_NFE", QString::fromLatin1(kChaveTerceiro).left(43)); },
         "A Chave Acesso NFe deve ter 44 dígitos!"},
        {"chave com letra", [](db::Query& q) { campo(q, "NOTA_FISCAL_PROPRIA", 0); campo(q, "CHAVE_ACESSO_NFE", QString::fromLatin1(kChaveTerceiro).left(43) + QLatin1Char('X')); },
         "A Chave Acesso NFe deve ter 44 dígitos!"},
        {"1A sem documento", [](db::Query& q) { campo(q, "MODELO_NF", QStringLiteral("1A")); campo(q, "DATA_EMISSAO", QDate(2026, 12, 1)); },
         "É necessário informar o Documento da nota fiscal modelo 1A!"},
        {"1A sem data", [](db::Query& q) { campo(q, "MODELO_NF", QStringLiteral("1A")); campo(q, "NUMERO_DOCUMENTO", 88); },
         "É necessário informar a Data Emissão da nota fiscal modelo 1A!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        seam.messages.clear();
        // The cases only fill fields and call no handler, so the refusal has to come from the save
        // itself.
        inclui([&](TF_Frete_CTRC_Nota&, db::Query& q) { c.preenche(q); });
        EXPECT_EQ(linhas(), QString());
        // Compared as a whole list: exactly one message, and no second one after the first
        // refusal.
        EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    // Another issuer's NF-e with its full key is stored as such.
    inclui([&](TF_Frete_CTRC_Nota& e, db::Query& q) {
        campo(q, "NOTA_FISCAL_PROPRIA", 0);
        // The field has already been changed; the handler is called so that the panels follow it.
        e.checkNotaPropriaClick(e.checkNotaPropria);
        EXPECT_TRUE(e.PanelNotaTerceiros->Visible());
        EXPECT_FALSE(e.PanelNotaPropria->Visible());
        campo(q, "CHAVE_ACESSO_NFE", QLatin1String(kChaveTerceiro));
    });
    // Without an own invoice the row holds neither an id nor a number, and here the key is stored
    // in the row itself.
    EXPECT_EQ(linhas(), QStringLiteral("55|0|-|-|") + QLatin1String(kChaveTerceiro));
}

TEST_F(FreteCTRCNota, OneBillCarriesInvoicesOfOneModel) {
    inclui([&](TF_Frete_CTRC_Nota&, db::Query& q) {
        campo(q, "NOTA_FISCAL_PROPRIA", 0);
        campo(q, "CHAVE_ACESSO_NFE", QLatin1String(kChaveTerceiro));
    });
    // An ASSERT, because the refusal and the change below both depend on this first invoice being
    // there.
    ASSERT_EQ(linhas(), QStringLiteral("55|0|-|-|") + QLatin1String(kChaveTerceiro));
    // A model 1A invoice after an NF-e is refused naming the model the bill has.
    seam.messages.clear();
    inclui([&](TF_Frete_CTRC_Nota& e, db::Query& q) {
        campo(q, "MODELO_NF", QStringLiteral("1A"));
        // Called before the number and date are set, because switching the model clears the number
        // and keys typed so far.
        e.cxRadioEspecieClick(e.cxRadioEspecie);
        campo(q, "NUMERO_DOCUMENTO", 88);
        campo(q, "DATA_EMISSAO", QDate(2026, 12, 1));
    });
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral(
                                "Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie NFe!\r"
                                "Somente é possível inserir notas com a mesma espécie.")});
    EXPECT_EQ(linhas(), QStringLiteral("55|0|-|-|") + QLatin1String(kChaveTerceiro));
    // The bill's only invoice may change its own model: it clashes with no other.
    seam.messages.clear();
    // The same switch as the one just refused, but on the existing row: the check for other models
    // must leave out the row being edited.
    altera([&](TF_Frete_CTRC_Nota& e, db::Query& q) {
        campo(q, "MODELO_NF", QStringLiteral("1A"));
        e.cxRadioEspecieClick(e.cxRadioEspecie);
        campo(q, "NUMERO_DOCUMENTO", 88);
        campo(q, "DATA_EMISSAO", QDate(2026, 12, 1));
    });
    EXPECT_EQ(seam.Texts(), QStringList());
    // The change of model also removed the other issuer's key, so the row keeps only the number
    // typed after it.
    EXPECT_EQ(linhas(), QStringLiteral("1A|0|-|88|-"));
}

// Both sides meet on the bill's row, which the other station holds locked. Its invoice stays
// invisible to this session until it commits, so the save must compare models after it has
// obtained the bill; a comparison made earlier would find no other invoice and store a second
// model.
TEST_F(FreteCTRCNota, ASecondWorkstationsInvoiceOfAnotherModelIsSeenAtTheSave) {
    // The other workstation stores a model 1A invoice on the bill and holds its
    // transaction until this save waits on the bill; the save then meets that invoice.
    testsupport::SegundaEstacao outra(
        base, {QStringLiteral("select id_frete_ctrc from orbex_pec.frete_ctrc where id_frete_ctrc = 997451 for update"),
               QStringLiteral("insert into orbex_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria,"
                              " numero_documento, data_emissao) values (997499, 997451, '1A', 0, 88, current_date)")});
    inclui([&](TF_Frete_CTRC_Nota&, db::Query& q) {
        campo(q, "NOTA_FISCAL_PROPRIA", 0);
        campo(q, "CHAVE_ACESSO_NFE", QLatin1String(kChaveTerceiro));
    });
    // An empty string means that the other station finished without an error. Without that, the
    // message below would prove nothing about two stations.
    EXPECT_EQ(outra.Termina(), std::string());
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral(
                                "Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie NF Modelo 1A!\r"
                                "Somente é possível inserir notas com a mesma espécie.")});
    // Only the other station's row is stored; the NF-e typed here was refused.
    EXPECT_EQ(linhas(), QStringLiteral("1A|0|-|88|-"));
}

TEST_F(FreteCTRCNota, SwitchingToModel1AClearsWhatWasTypedAndStoresAnotherIssuersInvoice) {
    inclui([&](TF_Frete_CTRC_Nota& e, db::Query& q) {
        // An invoice, its number and also a foreign key are filled in first, so that the switch
        // has something to clear in each of these fields.
        campo(q, "SEQUENCIAL_NOTA_SAIDA", 997451);
        campo(q, "NUMERO_DOCUMENTO", 7451);
        e.DBEdit1Exit(e.DBEdit1);
        // Inside a lambda ASSERT leaves only the lambda; the helper would then go on to the save.
        ASSERT_EQ(e.LabelChaveAcesso->Caption(), QLatin1String(kChave1));
        campo(q, "CHAVE_ACESSO_NFE", QLatin1String(kChaveTerceiro));
        campo(q, "MODELO_NF", QStringLiteral("1A"));
        e.cxRadioEspecieClick(e.cxRadioEspecie);
        for (const char* limpo : {"NUMERO_DOCUMENTO", "SEQUENCIAL_NOTA_SAIDA", "CHAVE_ACESSO_NFE", "CHAVE_ACESSO"})
            EXPECT_TRUE(q.FieldByName(QString::fromLatin1(limpo)).IsNull()) << limpo;
        EXPECT_EQ(e.LabelChaveAcesso->Caption(), QString());
        EXPECT_TRUE(e.PanelModelo1A->Visible());
        EXPECT_FALSE(e.PanelNFe->Visible());
        EXPECT_GT(e.Height(), 250);
        // "Nota Fiscal Própria" is still ticked: the row is stored as another issuer's.
        EXPECT_EQ(q.FieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA")).AsInteger(), 1);
        // Typed after the switch, since the number would otherwise be cleared with the rest.
        campo(q, "NUMERO_DOCUMENTO", 88);
        campo(q, "SERIE", QStringLiteral("U"));
        campo(q, "DATA_EMISSAO", QDate(2026, 12, 1));
        campo(q, "VALOR_PRODUTOS", 1250.40);
        campo(q, "VALOR_TOTAL_NF", 1300.15);
    });
    // The own flag is stored as 0 although the field still held 1 in the editor: the save sets it
    // for model 1A.
    EXPECT_EQ(linhas(), QStringLiteral("1A|0|-|88|-"));
    // The amounts are compared as the database's text, trailing zero included. The query names no
    // bill because this is the only row in the table.
    EXPECT_EQ(base.scalar(QStringLiteral("select valor_produtos || '|' || valor_total_nf || '|' || serie from orbex_pec.frete_ctrc_nota")).toString(),
              QStringLiteral("1250.40|1300.15|U"));
    // Deleted through the base's question.
    seam.AnswerMessage(ui::mrYes);
    // The answer is given to the seam beforehand, because the question is asked and answered
    // within this click.
    notas->B_ExcluiNota->Click();
    EXPECT_EQ(linhas(), QString());
    // With its last invoice gone the list has nothing to delete, so the button must be disabled
    // again.
    EXPECT_FALSE(notas->B_ExcluiNota->Enabled());
}

}  // namespace
