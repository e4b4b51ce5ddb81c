// The promissory notes of an incoming invoice's title, rendered to PDF and read back:
// the rural note of the demo's settlement invoice 500014 (title 80016, 254,239.72 due in
// 26 days, 38 head of cattle, no description items) and the service note of invoice
// 90001 (title 95006, 3,000.00 due 20 days ago) issued by the demo's only issuer of
// notes, "Lenheira Três Lagoas Ltda". Month names are written here by hand; the day
// words are the frame's, checked by hand in its own tests.

#include <QDate>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/forms/U_Preview.h"
#include "src/frame/Rotinas.h"
#include "src/incoming/U_NotaEntrada.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"
#include "src/incoming/U_NotaEntradaDetalheCompraReferente.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

QString mesAno(const QDate& d) {
    static const char* meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL",  "MAIO",     "JUNHO",
                                  "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return QString::fromUtf8(meses[d.month() - 1]) + QStringLiteral(" de ") + QString::number(d.year());
}
QString dataNP(const QDate& d) { return d.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + mesAno(d); }

class NotaPromissoria : public ::testing::Test {
protected:
    void SetUp() override {
        banco.exec(QStringLiteral("update orbex_ven.parametros set utiliza_nfe = 0 where codigo_empresa = 1"));
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(1)")};
        empresa.ExecSQL();
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        lista = ui::Create<TF_NotaEntrada>(nullptr);
        lista->Show();
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        if (lista != nullptr) lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal2 = nullptr;
    }
    // Opens `nota` and runs `passos` in its detail.
    void naNota(qint64 nota, std::function<void(TF_NotaEntradaDetalhe&)> passos) {
        ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota));
        seam.OnShowModal([passos](QWidget& janela) {
            passos(dynamic_cast<TF_NotaEntradaDetalhe&>(janela));
            return static_cast<int>(ui::mrNone);
        });
        lista->B_Altera->Click();
    }
    // The next preview writes its report to `pdf`.
    void noPreview(report::ReportLayout& relatorio) {
        seam.OnShowModal([this, &relatorio](QWidget& janela) {
            EXPECT_NE(dynamic_cast<TF_Preview*>(&janela), nullptr);
            report::exportPdf(report::prepareReport(relatorio), pdf);
            return static_cast<int>(ui::mrNone);
        });
    }
    // The PDF's words in reading order, on one line.
    QString texto() const {
        QStringList linhas;
        for (const QString& l : reporttest::pdfText(pdf).split(QLatin1Char('\n')))
            // pdftotext gives the font's "fi" ligature as one character.
            if (!l.trimmed().isEmpty()) linhas << l.simplified().replace(QChar(0xFB01), QStringLiteral("fi"));
        return linhas.join(QLatin1Char(' '));
    }
    // Each fragment appears after the one before it.
    static void emOrdem(const QString& texto, const QStringList& fragmentos) {
        qsizetype desde = 0;
        for (const QString& f : fragmentos) {
            const qsizetype achado = texto.indexOf(f, desde);
            ASSERT_GE(achado, 0) << "falta, nesta ordem: " << f.toStdString() << "\n" << texto.toStdString();
            desde = achado + f.size();
        }
    }

    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_NotaEntrada* lista = nullptr;
    QTemporaryDir pasta;
    QString pdf = pasta.filePath(QStringLiteral("np.pdf"));
};

TEST_F(NotaPromissoria, RuralNoteOfASpeciesInvoiceShowsTheHeadCountAndBothCopies) {
    // The settlement writes its titles without a local company, which the invoice's
    // title list does not show.
    banco.exec(QStringLiteral("update orbex_fin.titulo_pagar set codigo_empresa_local = 1 where sequencial_titulo_pagar = 80016"));
    lista->RadioButton2->SetChecked(true);
    lista->RadioButton2->Click();
    const QDate vencimento = QDate::currentDate().addDays(26);
    const QDate emissao = QDate::currentDate().addDays(-4);
    naNota(500014, [&](TF_NotaEntradaDetalhe& d) {
        ASSERT_TRUE(d.SpeedButton25->Enabled());
        seam.OnShowModal([&](QWidget& janela) {
            auto& compra = dynamic_cast<TF_NotaEntradaDetalheCompraReferente&>(janela);
            EXPECT_EQ(compra.Caption(), QStringLiteral("Compra Referente"));
            EXPECT_EQ(compra.Edit1->Text(), QStringLiteral("Bovinos para Abate"));
            EXPECT_EQ(compra.Edit1->MaxLength(), 22);
            QChar enter(QLatin1Char('\r'));
            compra.OnKeyPress(&compra, enter);
            return compra.ModalResult();
        });
        noPreview(d.ppReportNPR);
        d.SpeedButton25->Click();
        EXPECT_EQ(d.compra_ref, QStringLiteral("Bovinos para Abate"));
        d.B_Sair->Click();
    });
    const QString t = texto();
    const QStringList umaVia{
        QStringLiteral("Nota Promissória Rural"), QStringLiteral("Frigorífico Modelo Ltda"), QStringLiteral("Rodovia BR-163, km 10"),
        QStringLiteral("Campo Grande-79000-000"), QStringLiteral("(67) 3300-0000"), QStringLiteral("283197450 11222333000181"),
        QStringLiteral("Vencimento ") + dataNP(vencimento), QStringLiteral("R$ 254.239,72"),
    };
    emOrdem(t, {QStringLiteral("1º Via")});
    emOrdem(t, umaVia);
    EXPECT_EQ(t.count(QStringLiteral("Cópia")), 1);
    EXPECT_GT(t.indexOf(QStringLiteral("Cópia")), t.indexOf(QStringLiteral("2º Via")));
    for (const QString& via : {QStringLiteral("1º Via"), QStringLiteral("2º Via")}) {
        SCOPED_TRACE(via.toStdString());
        const qsizetype inicio = t.indexOf(via);
        ASSERT_GE(inicio, 0) << t.toStdString();
        emOrdem(t.mid(inicio),
                {QStringLiteral("Aos ") + DiaExtenso(vencimento.day()) + QStringLiteral(" dia(s) do mes de ") + mesAno(vencimento) +
                     QStringLiteral(" por esta NOTA PROMISSÓRIA RURAL,"),
                 QStringLiteral("pagaremos à Nelore Prime Agropecuária Ltda CNPJ/CPF Nº 30.156.982/0001-76"),
                 QStringLiteral("ou à sua ordem na praça de Campo Grande - MS, - a quantia de (DUZENTOS E CINQUENTA E QUATRO MIL DUZENTOS E"),
                 QStringLiteral("TRINTA E NOVE REAIS E SETENTA E DOIS CENTAVOS)"),
                 QStringLiteral("pelo valor da compra que lhe fizemos de 38 Cabeça(s) de Bovinos para Abate conforme Nota(s) Fiscal(is)"),
                 QStringLiteral("Fatura Nº (s) 3462"), QStringLiteral("Campo Grande, ") + dataNP(emissao),
                 QStringLiteral("Não tendo sido descontada ou colocada em cobrança em Banco, esta N.P.R. será liquidada em escritório na"
                                " praça de sua emissão."),
                 QStringLiteral("Frigorífico Modelo Ltda")});
    }
}

TEST_F(NotaPromissoria, ServiceNoteIsIssuedByTheChosenEntity) {
    const QDate vencimento = QDate::currentDate().addDays(-20);
    const QDate emissao = QDate::currentDate().addDays(-30);
    naNota(90001, [&](TF_NotaEntradaDetalhe& d) {
        ASSERT_TRUE(d.SpeedButton24->Enabled());
        // Cancelling the issuer's search prints nothing.
        seam.OnShowModal([](QWidget&) { return static_cast<int>(ui::mrCancel); });
        d.SpeedButton24->Click();
        seam.OnShowModal([&](QWidget&) {
            db::Query& q = F_PesquisaGlobal5->Query;
            EXPECT_EQ(q.RecordCount(), 1);
            EXPECT_EQ(F_PesquisaGlobal5->ComboBox1->ItemIndex(), 1);
            EXPECT_EQ(F_PesquisaGlobal5->ComboBox2->ItemIndex(), 2);
            EXPECT_TRUE(q.Locate(QStringLiteral("Entidade"), 28230));
            return static_cast<int>(ui::mrOk);
        });
        noPreview(d.ppReportNPNotaServico);
        d.SpeedButton24->Click();
        d.B_Sair->Click();
    });
    const QString t = texto();
    EXPECT_EQ(t.count(QStringLiteral("Cópia")), 1);
    EXPECT_GT(t.indexOf(QStringLiteral("Cópia")), t.indexOf(QStringLiteral("2º Via")));
    for (const QString& via : {QStringLiteral("1º Via"), QStringLiteral("2º Via")}) {
        SCOPED_TRACE(via.toStdString());
        const qsizetype inicio = t.indexOf(via);
        ASSERT_GE(inicio, 0) << t.toStdString();
        emOrdem(t.mid(inicio),
                {QStringLiteral("Nota Promissória"), QStringLiteral("Número Não Negociável Vencimento ") + dataNP(vencimento) +
                                                         QStringLiteral(" R$ 3.000,00"),
                 QStringLiteral("Aos ") + DiaExtenso(vencimento.day()) + QStringLiteral(" dia(s) do mes de ") + mesAno(vencimento) +
                     QStringLiteral(" pagarei por esta única via de NOTA PROMISSÓRIA"),
                 QStringLiteral("a Posto Rodovia Diesel Ltda CNPJ/CPF Nº 04.512.876/0001-10"),
                 QStringLiteral("ou à sua ordem, a quantia de (TRÊS MIL REAIS)"), QStringLiteral("em moeda corrente deste País."),
                 QStringLiteral("Pagável em Campo Grande"), QStringLiteral("Campo Grande, ") + dataNP(emissao),
                 QStringLiteral("Emitente Lenheira Três Lagoas Ltda"), QStringLiteral("CPF/CNPJ 45.678.912/0001-30"),
                 QStringLiteral("Endereço Rua das Acácias, 120")});
    }
    EXPECT_EQ(t.count(QStringLiteral("NOTA PROMISSÓRIA")), 2);
}

}  // namespace
