// The item editor's export and fixed-asset pages as the demo plant's users reach them:
// the manual invoice list, "Altera" on the invoice, "&Modifica" on its item, headless on a
// fresh clone of the demo plant. The export item's references hold its quantity at save;
// the transfer item cannot carry fewer units than its linked assets.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item_Exportacao.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item_Patrimonio.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

class NotaAvulsaItemDemo : public ::testing::Test {
protected:
    void SetUp() override {
        F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        lista = ui::Create<TF_Nota_Avulsa>(nullptr);
        lista->Show();
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        lista->Free();
        F_PesquisaGlobal->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
    }

    // "Altera" on the invoice and "&Modifica" on its item; `edita` works in the item
    // editor, which is then left with "Cancel" whatever it did.
    void modificaItem(int nota, const std::function<void(TF_Nota_Avulsa_Detalhe_Item&, db::Query&)>& edita) {
        ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota));
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
            seam.OnShowModal([&](QWidget& w) {
                auto& e = dynamic_cast<TF_Nota_Avulsa_Detalhe_Item&>(w);
                edita(e, *e.MainTable);
                e.MainTable->Cancel();
                return int(ui::mrCancel);
            });
            d.B_Modifica_Item->Click();
            d.MainTable->Cancel();
            d.MainTable->CancelUpdates();
            return int(ui::mrCancel);
        });
        lista->B_Altera->Click();
    }
    double armazenado(const char* coluna, int item) const {
        return base.scalar(QStringLiteral("select %1 from orbex_mat.item_nota_servico where sequencial_item_nota_servico = %2")
                               .arg(QString::fromLatin1(coluna))
                               .arg(item))
            .toDouble();
    }
    QString ultimaMensagem() const { return seam.messages.empty() ? QString() : seam.messages.back().text; }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_Nota_Avulsa* lista = nullptr;
};

TEST_F(NotaAvulsaItemDemo, TheExportItemsReferencesHoldItsQuantityAtSave) {
    bool abriu = false;
    modificaItem(996401, [&](TF_Nota_Avulsa_Detalhe_Item& e, db::Query& item) {
        abriu = true;
        EXPECT_TRUE(e.tsExportacao->TabVisible());
        EXPECT_FALSE(e.tsPatrimonio->TabVisible());
        ASSERT_TRUE(e.exportacao_ != nullptr);
        item.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(399);
        seam.messages.clear();
        EXPECT_THROW(e.B_GravaClick(nullptr), db::EAbort);
        EXPECT_TRUE(ultimaMensagem().startsWith(
            QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade")))
            << ultimaMensagem().toStdString();
    });
    EXPECT_TRUE(abriu);
    EXPECT_EQ(armazenado("quantidade", 996401), 400);
}

TEST_F(NotaAvulsaItemDemo, TheTransferItemCannotCarryFewerUnitsThanItsAssets) {
    bool abriu = false;
    modificaItem(996403, [&](TF_Nota_Avulsa_Detalhe_Item& e, db::Query& item) {
        abriu = true;
        EXPECT_TRUE(e.tsPatrimonio->TabVisible());
        EXPECT_TRUE(e.ControlePatrimonial());
        EXPECT_EQ(e.OperacaoControlePatrimonial(), QStringLiteral("T"));
        EXPECT_EQ(e.QuantidadeBens(), 2);
        item.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(1);
        seam.messages.clear();
        EXPECT_THROW(e.B_GravaClick(nullptr), db::EAbort);
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("A quantidade de bens não pode ser menor que a quantidade total de itens!"));
    });
    EXPECT_TRUE(abriu);
    EXPECT_EQ(armazenado("quantidade", 996403), 2);
}

// Every item the demo's roads open saves again unchanged: no check of the items grid
// refuses what the demo plant holds.
TEST_F(NotaAvulsaItemDemo, EachDemoItemSavesUnchanged) {
    const struct {
        const char* nome;
        int nota;
    } casos[] = {
        {"produtos da venda comum", 996001}, {"serviço da nota de serviço", 996301}, {"itens com tributação", 996351},
        {"exportação", 996401},              {"transferência de bens", 996403},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        bool abriu = false;
        modificaItem(c.nota, [&](TF_Nota_Avulsa_Detalhe_Item& e, db::Query&) {
            abriu = true;
            seam.messages.clear();
            EXPECT_NO_THROW(e.B_GravaClick(nullptr));
            // The tax lines are made again after their question; nothing else is said.
            QStringList textos = seam.Texts();
            textos.removeAll(QStringLiteral("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?"));
            EXPECT_EQ(textos.join(QLatin1Char('|')).toStdString(), std::string());
        });
        EXPECT_TRUE(abriu);
    }
}

}  // namespace
