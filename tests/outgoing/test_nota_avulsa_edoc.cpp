#include "src/outgoing/NotaAvulsaEDoc.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

// The manual invoice list's e-doc command on a fresh clone of the demo plant, against
// the stand-in e-doc manager, headless: an invoice without document and one of a
// category transmitted elsewhere are refused without a console; an NF-e opens the
// console on it; a service invoice lists the selected documents under key 10 and opens
// the console's NFS-e tab on them.

namespace {

using namespace outgoing;
using testsupport::TestDatabase;

class NotaAvulsaEDocTeste : public ::testing::Test {
protected:
    void SetUp() override {
        seam.OnShowModal([this](QWidget& janela) {
            ++vezesMostrado;
            auto* console = dynamic_cast<TF_eDoc*>(&janela);
            if (console != nullptr && console->nfseAtiva()) {
                for (console->Q_NFSe.First(); !console->Q_NFSe.Eof(); console->Q_NFSe.Next())
                    nfseMostradas << console->Q_NFSe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString();
                idMostrado = -1;
            } else {
                idMostrado = console != nullptr ? console->Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() : -1;
            }
            return int(ui::mrOk);
        });
    }
    static QStringList chave10() {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 10 ORDER BY NUMERO")};
        q.Open();
        QStringList valores;
        for (; !q.Eof(); q.Next())
            valores << q.FieldByName(QStringLiteral("NUMERO")).AsString();
        return valores;
    }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    int vezesMostrado = 0;
    int idMostrado = 0;
    QStringList nfseMostradas;
};

TEST_F(NotaAvulsaEDocTeste, RefusalsOpenNoConsole) {
    struct Caso {
        const char* nome;
        NotaAvulsaEDoc nota;
        QString mensagem;
    };
    const Caso casos[] = {
        {"sem NF-e", {QVariant(), 0, QStringLiteral("NFe")},
         QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!")},
        {"categoria transmitida fora", {700035, 1, QStringLiteral("NFe")},
         QStringLiteral("ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor "
                        "Talvenor (eDoc).")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        seam.messages.clear();
        EXPECT_FALSE(AbreEDocNotaAvulsa(c.nota, {700035}));
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, c.mensagem);
        EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Information);
    }
    EXPECT_EQ(vezesMostrado, 0);
    EXPECT_EQ(F_eDoc, nullptr);
    EXPECT_TRUE(manager->pedidos().empty());
}

TEST_F(NotaAvulsaEDocTeste, AnNFeOpensTheConsoleOnIt) {
    EXPECT_TRUE(AbreEDocNotaAvulsa({700035, 0, QStringLiteral("NFe")}, {700035}));
    EXPECT_EQ(vezesMostrado, 1);
    EXPECT_EQ(idMostrado, 700035);
    EXPECT_EQ(F_eDoc, nullptr);
}

TEST_F(NotaAvulsaEDocTeste, AServiceInvoiceOpensTheConsolesNFSeTabOnTheSelected) {
    // The demo's service invoices 98101 and 98102 of company 1, in typing.
    EXPECT_TRUE(AbreEDocNotaAvulsa({98101, 0, QStringLiteral("NFSE")}, {98102, QVariant(), 98101}));
    EXPECT_EQ(chave10(), (QStringList{QStringLiteral("98101"), QStringLiteral("98102")}));
    EXPECT_EQ(vezesMostrado, 1);
    EXPECT_EQ(nfseMostradas, (QStringList{QStringLiteral("98101"), QStringLiteral("98102")}));
    EXPECT_EQ(F_eDoc, nullptr);
}

}  // namespace
