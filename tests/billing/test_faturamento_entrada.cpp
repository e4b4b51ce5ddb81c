// The incoming-billing main window on the demo plant, opened as the host opens it:
// the host's connection handed over by DBSync, then Ex_F_Faturamento without waiting.
// The list, its totals and colours, the company picker, "Visualizar Todos", the search
// panel with each criterion, the detail button and the carcass consultation.
//
// The demo plant's orders are slaughtered relative to CURRENT_DATE; their keys follow
// the order in which db/demo/20_ordens_compra.sql lists them (slaughter day, company,
// order): today's orders of company 1 are 24547 .. 24557, yesterday's 24539 .. 24544,
// today's of company 2 24558 .. 24560. Their billing scenarios:
//   24547 N   producer invoice, no settlement yet                        (black)
//   24548 N   idem                                                       (black)
//   24549 F   one open settlement, invoice not printed                   (blue)
//   24550 I   one closed settlement, invoice printed                     (green)
//   24551 X   one settlement whose invoice was cancelled                 (277905)
//   24552 IX  a cancelled settlement and a printed one                   (green)
//   24553 E   a settlement just opened, no lots, no values               (black)
//   24554 U   released, no producer invoice, no settlement
//   24555 R   released, no producer invoice, no settlement
//   24556, 24557 NR  slaughtered, not released for billing
// Advisors: entity 101 + (order's line number mod 3), codes 601 .. 603; today's orders
// of advisor 603 are 24547, 24550, 24553, of 602 24549 and 24552. Farmer 1201 owns the
// farms of 24547 and 24550.

#include <QApplication>
#include <QColor>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/billing/U_ConsultaCarcacas.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "tests/billing/FixtureFaturamento.h"
#include "tests/support/HostConnection.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

using testsupport::conectaComoHost;
using testsupport::PgConn;

// Money as the plant's users read it.
QString reais(double valor) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2); }

class FaturamentoEntrada : public testsupport::FixtureFaturamento {
protected:
    void SetUp() override {
        FixtureFaturamento::SetUp();
        if (HasFatalFailure()) return;
        pesquisa = janela->Pesquisa();
        ASSERT_NE(pesquisa, nullptr);
    }

    // The orders listed, in the list's order.
    std::vector<qint64> ordens() const {
        std::vector<qint64> lista;
        db::Query& q = janela->MainTable;
        if (!q.Active()) return lista;
        for (int linha = 0; linha < q.RecordCount(); ++linha)
            lista.push_back(q.RowValue(linha, q.FieldByName(QStringLiteral("Número Ordem Compra")).Index()).toLongLong());
        return lista;
    }
    int linhaDa(qint64 ordem) const {
        const auto lista = ordens();
        const auto it = std::find(lista.begin(), lista.end(), ordem);
        return it == lista.end() ? -1 : static_cast<int>(it - lista.begin());
    }
    // The text a grid column shows for an order.
    QString celula(qint64 ordem, const QString& campo) const {
        ui::TColumn* coluna = janela->DBGrid1->ColumnByField(campo);
        return coluna == nullptr ? QStringLiteral("<sem coluna>") : janela->DBGrid1->CellText(linhaDa(ordem), coluna->Index());
    }
    void posicionaEm(qint64 ordem) {
        ASSERT_TRUE(janela->MainTable.Locate(QStringLiteral("Número Ordem Compra"), ordem));
    }
    // The criteria back to the defaults of the panel: today's slaughter, no order,
    // advisor nor farmer.
    void criteriosPadrao() {
        pesquisa->NumEdit6->SetValue(0);
        pesquisa->NumEdit4->SetValue(0);
        pesquisa->NumEdit5->SetValue(0);
        pesquisa->CheckBox7->SetChecked(true);
        pesquisa->RadioGroup1->SetItemIndex(1);
        pesquisa->AdrockDateTimeEdit1->SetDate(hoje);
        pesquisa->AdrockDateTimeEdit2->SetDate(hoje);
    }
    void pesquisar() { pesquisa->SpeedButton1->Click(); }
    // The search panel shown beside the window, with the focus on a code field.
    void digitaCodigo(ui::TNumEdit* campo, const QString& codigo) {
        janela->B_Pesquisa_Principal->Click();
        QApplication::setActiveWindow(pesquisa);
        pesquisa->PageControl1->SetActivePage(pesquisa->TabSheet1);
        campo->SetFocus();
        for (QChar c : codigo) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    qint64 count(const QString& sql) const { return base.scalar(sql).toLongLong(); }
    double valor(const QString& sql) const { return base.scalar(sql).toDouble(); }
    // "Valor Total Compra" of orders: the sum of their items, rounded per order.
    double valorCompra(const QString& ordensSql) const {
        return valor(QStringLiteral("select coalesce(sum(v), 0) from (select round(sum(peso_medio * valor_arroba * "
                                    "quantidade), 2) v from orbex_pec.item_ordem_compra_gado where "
                                    "id_ordem_compra_gado in (%1) group by id_ordem_compra_gado) x")
                         .arg(ordensSql));
    }
    // "Valor Total Acerto" of orders: their invoiced settlements ('C'), not cancelled,
    // that took lots in.
    double valorAcerto(const QString& ordensSql) const {
        return valor(QStringLiteral("select coalesce(sum(coalesce(valor_bruto, 0) + coalesce(valor_funrural, 0) + "
                                    "coalesce(valor_fundepec, 0) + coalesce(valor_fundeinfra, 0)), 0) "
                                    "from orbex_pec.acerto a where id_ordem_compra_gado in (%1) "
                                    "and situacao_acerto = 'C' and coalesce(cancelado, 0) = 0 "
                                    "and exists (select 1 from orbex_pec.acerto_lote l where l.id_acerto = a.id_acerto)")
                         .arg(ordensSql));
    }

    TF_FaturamentoPesquisa* pesquisa = nullptr;
    const QDate hoje = QDate::currentDate();
};

const std::vector<qint64> kHojeEmpresa1{24547, 24548, 24549, 24550, 24551, 24552, 24553};
const QString kHojeEmpresa1Sql = QStringLiteral("24547, 24548, 24549, 24550, 24551, 24552, 24553");

TEST_F(FaturamentoEntrada, AbreSemEsperarComAsOrdensLiberadasDeHojeQueTemNotaDeProdutor) {
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(janela->Caption(), "Faturamento de Entrada");
    EXPECT_EQ(janela->form, "F");
    EXPECT_EQ(janela->DBLookupComboBox1->KeyValue().toInt(), 1);
    EXPECT_THAT(janela->DBLookupComboBox1->Text().toStdString(), testing::EndsWith("Frigorífico Modelo Ltda"));
    // Today's slaughter, received orders, released, with producer invoices; in order.
    EXPECT_EQ(ordens(), kHojeEmpresa1);

    EXPECT_FALSE(janela->B_Novo->Visible());
    EXPECT_FALSE(janela->B_Exclui->Visible());
    EXPECT_TRUE(janela->B_Pesquisa_Principal->Visible());
    EXPECT_EQ(janela->B_Altera->Caption(), "&Detalhe");
    EXPECT_EQ(janela->B_Print->Caption(), "&Carcaças");
    EXPECT_TRUE(janela->CheckBox1->Visible());
    EXPECT_FALSE(janela->CheckBox1->Checked());
    EXPECT_EQ(janela->CheckBox1->Caption(), "Visualizar Todos");
    for (ui::TSpeedButton* acao : {janela->SpeedButton1, janela->SpeedButton2, janela->SpeedButton3, janela->SpeedButton4})
        EXPECT_FALSE(acao->Enabled()) << acao->Caption().toStdString();

    // The columns of the grid and the ones the settlement screens read.
    QStringList titulos;
    for (int c = 0; c < janela->DBGrid1->ColumnCount(); ++c) titulos << janela->DBGrid1->Columns(c)->TitleCaption();
    EXPECT_EQ(titulos, (QStringList{"Nº OC", "Data", "Pecuarista", "Comprador", "Valor Total Compra",
                                    "Valor Total Acerto"}));
    EXPECT_EQ(janela->DBGrid1->ColumnByField(QStringLiteral("Valor Total Compra"))->Color(), 14286847u);
    EXPECT_EQ(janela->DBGrid1->ColumnByField(QStringLiteral("Valor Total Acerto"))->Color(), 14803455u);
    for (const char* campo : {"Número Ordem Compra", "Data", "Código Assessor", "Assessor Pecuário",
                              "Código Pecuarista", "Pecuarista", "PREVIDENCIA", "Comprador", "Distância Terra",
                              "Distância Asfalto", "Distância Total", "Situação", "Descrição Situação", "Empresa",
                              "ID_PROPRIEDADE_RURAL", "Propriedade Rural", "ID_ENTIDADE_ACESSOR",
                              "ID_ENTIDADE_PROPRIETARIO", "Quantidade Caminhão", "Data Embarque", "Data Abate",
                              "Pesar Balança", "Peso Morto", "Funrural", "Observação", "Cidade", "UF", "TIPO_FRETE",
                              "QUANTIA_NOTAS", "QUANTIDADE_CARCACAS", "COMPRA_TRANSFERENCIA", "ORDENS_COMPRA",
                              "VL_LIQUIDO", "QTD_LT_ABATE", "IMPRESSA", "CANCELADA", "PARTICIPA_PROGRAMA_BONUS",
                              "CODIGO_INDICE", "ID_PECUARISTA", "ID_LINHA_PRODUCAO", "SITUACAO_OC"})
        EXPECT_NE(janela->MainTable.FindField(QString::fromUtf8(campo)), nullptr) << campo;
}

TEST_F(FaturamentoEntrada, LinhasETotais) {
    // Row values, against the order's own rows.
    EXPECT_EQ(celula(24550, QStringLiteral("Pecuarista")), "João Batista Ferreira");
    EXPECT_EQ(celula(24549, QStringLiteral("Valor Total Compra")), reais(valorCompra(QStringLiteral("24549"))));
    EXPECT_EQ(celula(24549, QStringLiteral("Valor Total Acerto")), reais(valorAcerto(QStringLiteral("24549"))));
    EXPECT_GT(valorAcerto(QStringLiteral("24549")), 0);
    // A settlement whose invoice was cancelled, and one with no lots, add nothing.
    EXPECT_EQ(celula(24551, QStringLiteral("Valor Total Acerto")), "0,00");
    EXPECT_EQ(celula(24553, QStringLiteral("Valor Total Acerto")), "0,00");
    EXPECT_EQ(janela->MainTable.FieldByName(QStringLiteral("Distância Total")).DisplayFormat, "##,###,##0.00");

    // The totals panel.
    EXPECT_EQ(janela->DBText1->Caption(), "7");
    EXPECT_EQ(janela->DBText2->Caption(),
              QString::number(count(QStringLiteral("select sum(i.quantidade) from orbex_pec.item_ordem_compra_gado i "
                                                   "join orbex_pec.especie_gado e using (id_especie_gado) "
                                                   "where e.sexo = 'M' and i.id_ordem_compra_gado in (%1)")
                                        .arg(kHojeEmpresa1Sql))));
    EXPECT_EQ(janela->DBText3->Caption(),
              QString::number(count(QStringLiteral("select sum(i.quantidade) from orbex_pec.item_ordem_compra_gado i "
                                                   "join orbex_pec.especie_gado e using (id_especie_gado) "
                                                   "where e.sexo = 'F' and i.id_ordem_compra_gado in (%1)")
                                        .arg(kHojeEmpresa1Sql))));
    EXPECT_EQ(janela->Label6->Caption(), "Valor Total Compra");
    EXPECT_EQ(janela->DBText4->Caption(), reais(valorCompra(kHojeEmpresa1Sql)));
    EXPECT_EQ(janela->Label7->Caption(), "Valor Total Acerto");
    EXPECT_EQ(janela->DBText5->Caption(), reais(valorAcerto(kHojeEmpresa1Sql)));
}

TEST_F(FaturamentoEntrada, CorDeCadaOrdemELegenda) {
    struct Caso {
        qint64 ordem;
        ui::TColor cor;
    };
    const Caso casos[] = {{24547, ui::clBlack}, {24549, ui::clBlue}, {24550, ui::clGreen},
                          {24551, 277905},      {24552, ui::clGreen}, {24553, ui::clBlack}};
    const int coluna = janela->DBGrid1->ColumnByField(QStringLiteral("Pecuarista"))->Index();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ordem);
        EXPECT_EQ(janela->DBGrid1->CellStyle(linhaDa(caso.ordem), coluna).FontColor, caso.cor);
    }
    // 277905 is a TColor: blue 0x04, green 0x3D, red 0x91.
    EXPECT_EQ(ui::ToQColor(kCorCanceladaDenegada), QColor(145, 61, 4));

    EXPECT_EQ(janela->GroupBox1->Caption(), "Legenda");
    const std::pair<ui::TLabel*, ui::TColor> legenda[] = {{janela->Label8, ui::clBlack},
                                                          {janela->Label9, ui::clBlue},
                                                          {janela->Label10, ui::clGreen},
                                                          {janela->Label11, 277905}};
    QStringList textos;
    for (const auto& [label, cor] : legenda) {
        textos << label->Caption();
        EXPECT_EQ(label->FontColor(), cor) << label->Caption().toStdString();
    }
    EXPECT_EQ(textos, (QStringList{"Pendente", "Faturada", "Impressa", "Cancelada/Denegada"}));
}

TEST(CorDaOrdem, PelasContagensDosAcertos) {
    struct Caso {
        const char* nome;
        qint64 ordens;
        double liquido;
        qint64 lotes;
        qint64 impressas;
        qint64 canceladas;
        ui::TColor cor;
    };
    const Caso casos[] = {
        {"sem acerto", 0, 0, 0, 0, 0, ui::clBlack},
        {"acerto sem valor nem lote", 1, 0, 0, 0, 0, ui::clBlack},
        {"acerto com lote e sem valor ainda", 1, 0, 1, 0, 0, ui::clBlue},
        {"acerto com valor", 1, 1500.5, 1, 0, 0, ui::clBlue},
        {"nota impressa", 1, 1500.5, 1, 1, 0, ui::clGreen},
        {"nota cancelada", 1, 1500.5, 1, 0, 1, 277905},
        {"duas: uma cancelada e uma impressa", 2, 3000, 1, 1, 1, ui::clGreen},
        {"duas: uma cancelada, nenhuma impressa", 2, 3000, 1, 0, 1, ui::clBlue},
        {"duas canceladas", 2, 3000, 1, 0, 2, 277905},
        // The last branch: every settlement counted printed, one of them also cancelled
        // (the counts overlap), so neither earlier branch applies.
        {"duas impressas, uma delas cancelada", 2, 3000, 1, 2, 1, ui::clGreen},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(CorDaOrdem(caso.ordens, caso.liquido, caso.lotes, caso.impressas, caso.canceladas), caso.cor);
    }
}

TEST_F(FaturamentoEntrada, OutraEmpresaListaAsDelaSemMudarAEmpresaDaSessao) {
    EXPECT_EQ(janela->Q_ParametrosMateriais.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA_DEFAULT")).AsString(), "AB");
    ui::TDBLookupComboBox* combo = janela->DBLookupComboBox1;
    int indice = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).contains(QStringLiteral("Rio Verde"))) indice = i;
    ASSERT_GE(indice, 0);

    combo->setCurrentIndex(indice);
    emit combo->activated(indice);  // the user picks it

    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ordens(), (std::vector<qint64>{24558, 24559}));
    EXPECT_EQ(janela->DBText1->Caption(), "2");
    EXPECT_EQ(EmpresaAtual().toInt(), 1);
    // Without a default of its own, company 2 settles returns by occurrence.
    EXPECT_EQ(janela->Q_ParametrosMateriais.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA_DEFAULT")).AsString(), "OC");
    EXPECT_EQ(janela->Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 2);
}

// The review cases of company 2, slaughtered twelve days ago (db/demo/45_casos_revisao.sql),
// each worked out by hand there.
class CasosDaEmpresa2 : public FaturamentoEntrada {
protected:
    void SetUp() override {
        FaturamentoEntrada::SetUp();
        ui::TDBLookupComboBox* combo = janela->DBLookupComboBox1;
        int indice = -1;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).contains(QStringLiteral("Rio Verde"))) indice = i;
        ASSERT_GE(indice, 0);
        combo->setCurrentIndex(indice);
        emit combo->activated(indice);
        periodo(1, abate, abate);
    }
    // Searches one period kind (0 purchase, 1 slaughter, 2 closing, 3 emission).
    void periodo(int tipo, const QDate& inicio, const QDate& fim) {
        pesquisa->RadioGroup1->SetItemIndex(tipo);
        pesquisa->AdrockDateTimeEdit1->SetDate(inicio);
        pesquisa->AdrockDateTimeEdit2->SetDate(fim);
        pesquisar();
    }
    const QDate abate = QDate::currentDate().addDays(-12);
};

TEST_F(CasosDaEmpresa2, TotaisContamAsOrdensPrecificadasLiberadasOuNao) {
    // Listed: the released orders, 24903 too although its lot has no price; 24902 is
    // not released.
    EXPECT_EQ(ordens(), (std::vector<qint64>{24901, 24903, 24904, 24905, 24906, 24907}));
    // Totalled: the priced orders, 24902 too although it is not released.
    EXPECT_EQ(janela->DBText1->Caption(), "2");
    EXPECT_EQ(janela->DBText2->Caption(), "30");
    EXPECT_EQ(janela->DBText3->Caption(), "0");
    EXPECT_EQ(janela->DBText4->Caption(), "178.500,00");
    EXPECT_EQ(janela->DBText5->Caption(), "102.250,00");
}

TEST_F(CasosDaEmpresa2, ValorTotalAcertoSomaOFundeinfra) {
    // 100,000.00 gross + 1,500.00 Funrural + 250.00 Fundepec + 500.00 Fundeinfra.
    EXPECT_EQ(celula(24901, QStringLiteral("Valor Total Acerto")), "102.250,00");
    EXPECT_EQ(celula(24901, QStringLiteral("Valor Total Compra")), "120.000,00");
}

TEST_F(CasosDaEmpresa2, CorPelasContagensDeLotesEValorLiquidoDaLista) {
    struct Caso {
        qint64 ordem;
        double liquido;
        qint64 lotes;
        ui::TColor cor;
    };
    const Caso casos[] = {
        {24904, 0, 1, ui::clBlue},      // released lot with its pen
        {24905, 0, 0, ui::clBlack},     // no pen
        {24906, 0, 0, ui::clBlack},     // pen, lot not released
        {24907, 5000, 0, ui::clBlue},   // a net value without a counted lot
        {24901, 97750, 1, ui::clBlue},
    };
    const int coluna = janela->DBGrid1->ColumnByField(QStringLiteral("Pecuarista"))->Index();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ordem);
        posicionaEm(caso.ordem);
        EXPECT_DOUBLE_EQ(janela->MainTable.FieldByName(QStringLiteral("VL_LIQUIDO")).AsFloat(), caso.liquido);
        EXPECT_EQ(janela->MainTable.FieldByName(QStringLiteral("QTD_LT_ABATE")).AsInteger(), caso.lotes);
        EXPECT_EQ(janela->MainTable.FieldByName(QStringLiteral("ORDENS_COMPRA")).AsInteger(), 1);
        EXPECT_EQ(janela->DBGrid1->CellStyle(linhaDa(caso.ordem), coluna).FontColor, caso.cor);
    }
}

TEST_F(CasosDaEmpresa2, EmissaoTomaODiaFinalInteiroENadaDoDiaSeguinte) {
    // 24901 was emitted at 23:30 of the window's last day, 24903 at midnight after it.
    periodo(3, abate.addDays(-6), abate.addDays(-5));
    EXPECT_EQ(ordens(), (std::vector<qint64>{24901}));
    periodo(3, abate.addDays(-5), abate.addDays(-4));
    EXPECT_EQ(ordens(), (std::vector<qint64>{24901, 24903}));
    periodo(3, abate.addDays(-4), abate.addDays(-4));
    EXPECT_EQ(ordens(), (std::vector<qint64>{24903}));
}

// The companies offered are the login's: a buyer of company 1 sees no other.
TEST(FaturamentoEntradaPermissao, CompradorSemPermissaoNaEmpresa2SoVeAEmpresa1) {
    ui::ScriptedSeam seam;
    for (const char* login : {"jcarvalho", "operador"}) {
        SCOPED_TRACE(login);
        testsupport::TestDatabase base{testsupport::TestDatabase::Template::Demo};
        PgConn host = conectaComoHost(base, QString::fromLatin1(login));
        faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
        faturamento::Ex_F_Faturamento(false);
        ASSERT_NE(F_FaturamentoEntrada, nullptr);
        std::vector<qint64> empresas;
        db::Query& q = F_FaturamentoEntrada->Q_Empresa;
        for (int linha = 0; linha < q.RecordCount(); ++linha)
            empresas.push_back(q.RowValue(linha, q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Index()).toLongLong());
        const std::vector<qint64> esperadas =
            QString::fromLatin1(login) == u"jcarvalho" ? std::vector<qint64>{1} : std::vector<qint64>{1, 2};
        EXPECT_EQ(empresas, esperadas);
        EXPECT_EQ(F_FaturamentoEntrada->DBLookupComboBox1->count(), static_cast<int>(empresas.size()));
        faturamento::LibExit();
        faturamento::FinalizaModulo();
    }
}

TEST_F(FaturamentoEntrada, VisualizarTodosIncluiAsOrdensSemNotaDeProdutor) {
    const QString acertoAntes = janela->DBText5->Caption();
    // A real settlement ('R') of 24555 as older data may hold: it adds nothing.
    base.exec(QStringLiteral(
        "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, situacao_acerto, valor_bruto, valor_funrural) "
        "values (49002, 24555, 'R', 5000, 75);"
        "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) "
        "select 49002, 49002, min(id_lote_abate) from orbex_pec.lote_abate where id_ordem_compra_gado = 24555"));

    janela->CheckBox1->SetChecked(true);

    std::vector<qint64> todas = kHojeEmpresa1;
    todas.push_back(24554);
    todas.push_back(24555);
    EXPECT_EQ(ordens(), todas);
    EXPECT_EQ(celula(24555, QStringLiteral("Valor Total Acerto")), "0,00");
    EXPECT_EQ(janela->DBText1->Caption(), "9");
    EXPECT_EQ(janela->DBText4->Caption(), reais(valorCompra(kHojeEmpresa1Sql + QStringLiteral(", 24554, 24555"))));
    // Only the invoiced settlements add up, ticked or not.
    EXPECT_EQ(janela->DBText5->Caption(), acertoAntes);

    janela->CheckBox1->SetChecked(false);

    EXPECT_EQ(ordens(), kHojeEmpresa1);
    EXPECT_EQ(janela->DBText1->Caption(), "7");
    EXPECT_EQ(janela->DBText5->Caption(), acertoAntes);
}

TEST_F(FaturamentoEntrada, ValorTotalAcertoSoSomaAcertosComNotaNosDoisModos) {
    // A real settlement ('R') beside the invoiced one of 24549, with its lot.
    base.exec(QStringLiteral(
        "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, situacao_acerto, valor_bruto, valor_funrural) "
        "values (49001, 24549, 'R', 1000, 15);"
        "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) "
        "select 49001, 49001, min(id_lote_abate) from orbex_pec.lote_abate where id_ordem_compra_gado = 24549"));
    const QString soComNota = reais(valorAcerto(QStringLiteral("24549")));
    for (bool todos : {false, true}) {
        SCOPED_TRACE(todos ? "Visualizar Todos" : "só com nota de produtor");
        janela->CheckBox1->SetChecked(todos);
        if (!todos) pesquisar();
        EXPECT_EQ(celula(24549, QStringLiteral("Valor Total Acerto")), soComNota);
        // The real settlement still counts among the order's settlements (its colour).
        EXPECT_EQ(janela->MainTable.Lookup(QStringLiteral("Número Ordem Compra"), {24549}, QStringLiteral("ORDENS_COMPRA"))
                      .toInt(),
                  2);
    }
}

TEST_F(FaturamentoEntrada, CadaCriterioDaPesquisaEstreitaALista) {
    // Dates of one order moved far from every other order's, so that each kind of date
    // picks it alone.
    base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set data_compra = current_date - 30, "
                             "data_fechamento = current_date - 29 + time '16:40', data_emissao = current_date - 28 "
                             "where id_ordem_compra_gado = 24549"));
    struct Caso {
        const char* nome;
        std::function<void()> preenche;
        std::vector<qint64> esperadas;
    };
    const Caso casos[] = {
        {"número", [&] { pesquisa->NumEdit6->SetValue(24550); }, {24550}},
        {"número de outro dia", [&] { pesquisa->NumEdit6->SetValue(24544); }, {}},
        {"assessor 603", [&] { digitaCodigo(pesquisa->NumEdit4, QStringLiteral("603")); }, {24547, 24550, 24553}},
        {"pecuarista 1201", [&] { digitaCodigo(pesquisa->NumEdit5, QStringLiteral("1201")); }, {24547, 24550}},
        {"abate de ontem",
         [&] {
             pesquisa->AdrockDateTimeEdit1->SetDate(hoje.addDays(-1));
             pesquisa->AdrockDateTimeEdit2->SetDate(hoje.addDays(-1));
         },
         {24539, 24540, 24541, 24542, 24544}},
        {"data da ordem de compra",
         [&] {
             pesquisa->RadioGroup1->SetItemIndex(0);
             pesquisa->AdrockDateTimeEdit1->SetDate(hoje.addDays(-30));
             pesquisa->AdrockDateTimeEdit2->SetDate(hoje.addDays(-30));
         },
         {24549}},
        {"data de fechamento",
         [&] {
             pesquisa->RadioGroup1->SetItemIndex(2);
             pesquisa->AdrockDateTimeEdit1->SetDate(hoje.addDays(-29));
             pesquisa->AdrockDateTimeEdit2->SetDate(hoje.addDays(-29));
         },
         {24549}},
        {"data de emissão",
         [&] {
             pesquisa->RadioGroup1->SetItemIndex(3);
             pesquisa->AdrockDateTimeEdit1->SetDate(hoje.addDays(-31));
             pesquisa->AdrockDateTimeEdit2->SetDate(hoje.addDays(-28));
         },
         {24549}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        criteriosPadrao();
        caso.preenche();
        pesquisar();
        EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ordens(), caso.esperadas);
        EXPECT_EQ(janela->DBText1->Caption(), QString::number(caso.esperadas.size()));
    }
}

TEST_F(FaturamentoEntrada, SemSelecionarDataOPeriodoNaoConta) {
    pesquisa->CheckBox7->SetChecked(false);
    EXPECT_FALSE(pesquisa->RadioGroup1->Enabled());
    EXPECT_FALSE(pesquisa->AdrockDateTimeEdit1->Enabled());
    EXPECT_TRUE(pesquisa->AdrockDateTimeEdit1->IsEmpty());
    EXPECT_TRUE(pesquisa->AdrockDateTimeEdit2->IsEmpty());

    pesquisar();

    // Company 1's 45 orders of the week but the cancelled one (4), the calculated one
    // (23), those without producer invoice (18, 28, 33, 42, 43) and those not released
    // yet (44, 45; 46 .. 50 are still to come), the 8 orders of company 1 waiting
    // for their first settlement 45 days back (26001 .. 26007, 26009) and the three of
    // legal-entity farmers with NF-e producer invoices (27001 .. 27003).
    const auto lista = ordens();
    EXPECT_EQ(lista.size(), 47u);
    const std::set<qint64> listadas(lista.begin(), lista.end());
    for (qint64 fora : {24504, 24554, 24555, 24556, 24557, 24561}) EXPECT_EQ(listadas.count(fora), 0u) << fora;
    for (qint64 dentro : {24501, 24539, 24547, 24553}) EXPECT_EQ(listadas.count(dentro), 1u) << dentro;

    pesquisa->CheckBox7->SetChecked(true);
    EXPECT_TRUE(pesquisa->RadioGroup1->Enabled());
    EXPECT_EQ(pesquisa->AdrockDateTimeEdit1->Date(), hoje);
    EXPECT_EQ(pesquisa->AdrockDateTimeEdit2->Date(), hoje);
}

TEST_F(FaturamentoEntrada, CodigoQueNaoEDoTipoERecusado) {
    struct Caso {
        const char* nome;
        bool assessor;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"pecuarista como assessor", true, "1201", "O Código selecionado não é um assessor válido! "},
        {"código que não existe como assessor", true, "9999", "O Código selecionado não é um assessor válido! "},
        {"assessor como pecuarista", false, "601", "O Código selecionado não é um pecuarista válido! "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        seam.messages.clear();
        ui::TNumEdit* campo = caso.assessor ? pesquisa->NumEdit4 : pesquisa->NumEdit5;
        ui::TLabel* nome = caso.assessor ? pesquisa->Label6 : pesquisa->Label7;

        digitaCodigo(campo, QString::fromLatin1(caso.codigo));

        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Information);
        EXPECT_TRUE(campo->IsEmpty());
        EXPECT_EQ(nome->Caption(), "");
        EXPECT_TRUE(campo->Focused());
        // Empty, the code means any: the list is today's again.
        pesquisar();
        EXPECT_EQ(ordens(), kHojeEmpresa1);
    }
}

TEST_F(FaturamentoEntrada, TextoHostilNaoAchaNadaENaoMudaNada) {
    const qint64 ordensNoBanco = count(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado"));
    const QString hostil = QStringLiteral("1' OR '1'='1");

    // Typed into the order number, only its digits stay: order 111 does not exist.
    janela->B_Pesquisa_Principal->Click();
    QApplication::setActiveWindow(pesquisa);
    pesquisa->PageControl1->SetActivePage(pesquisa->TabSheet1);
    pesquisa->NumEdit6->SetFocus();
    for (QChar c : hostil) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    pesquisar();
    EXPECT_EQ(pesquisa->NumEdit6->Value(), 111);
    EXPECT_THAT(ordens(), IsEmpty());

    // Typed as the word of the advisors' search: nothing found, nothing chosen.
    pesquisa->NumEdit6->SetValue(0);
    int achados = -1;
    seam.OnShowModal([&](QWidget&) {
        F_PesquisaGlobal5->ComboBox1->SetItemIndex(F_PesquisaGlobal5->ComboBox1->findText(QStringLiteral("Nome")));
        F_PesquisaGlobal5->Word_Search->SetText(hostil);
        F_PesquisaGlobal5->B_Localiza->Click();
        achados = F_PesquisaGlobal5->Query.RecordCount();
        return int(ui::mrOk);
    });
    pesquisa->NumEdit4->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    EXPECT_EQ(achados, 0);
    EXPECT_TRUE(pesquisa->NumEdit4->Value() == 0);
    pesquisar();
    EXPECT_EQ(ordens(), kHojeEmpresa1);

    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado")), ordensNoBanco);
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(FaturamentoEntrada, F3PesquisaOAssessor) {
    QStringList listados;
    seam.OnShowModal([&](QWidget& dialogo) {
        EXPECT_EQ(&dialogo, F_PesquisaGlobal5);
        for (int linha = 0; linha < F_PesquisaGlobal5->Query.RecordCount(); ++linha)
            listados << F_PesquisaGlobal5->Query.RowValue(linha, 1).toString();
        F_PesquisaGlobal5->Query.Locate(QStringLiteral("Entidade"), 602);
        return int(ui::mrOk);
    });
    janela->B_Pesquisa_Principal->Click();
    QApplication::setActiveWindow(pesquisa);
    pesquisa->PageControl1->SetActivePage(pesquisa->TabSheet1);
    pesquisa->NumEdit4->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);

    // Only advisors are offered.
    EXPECT_THAT(listados, UnorderedElementsAre("Carlos Eduardo Mendes", "Rogério Alves Pedroso",
                                               "Marcos Vinícius Tavares", "Antônio Carlos Ribeiro",
                                               "Luiz Fernando Queiroz"));
    EXPECT_EQ(pesquisa->NumEdit4->Value(), 602);
    EXPECT_EQ(pesquisa->Label6->Caption(), "Rogério Alves Pedroso");
    pesquisar();
    EXPECT_EQ(ordens(), (std::vector<qint64>{24549, 24552}));
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(FaturamentoEntrada, PainelDePesquisaAoLadoSemEsperar) {
    const QRect tela = janela->screen()->availableGeometry();
    // Room on the right of the window: there; none: on its left.
    janela->move(tela.left(), tela.top());
    janela->resize(tela.width() - pesquisa->frameGeometry().width() - 40, janela->height());
    EXPECT_FALSE(pesquisa->isVisible());
    janela->B_Pesquisa_Principal->Click();
    EXPECT_TRUE(pesquisa->isVisible());
    EXPECT_FALSE(pesquisa->Modal());
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_EQ(pesquisa->Caption(), "Pesquisa Ordens de Compra");
    EXPECT_GT(pesquisa->frameGeometry().left(), janela->frameGeometry().right());
    EXPECT_EQ(pesquisa->frameGeometry().top(), janela->frameGeometry().top());

    pesquisa->Hide();
    janela->move(tela.right() - janela->frameGeometry().width(), tela.top());
    janela->B_Pesquisa_Principal->Click();
    EXPECT_LT(pesquisa->frameGeometry().right(), janela->frameGeometry().left());
    // The situations: only the received orders.
    EXPECT_TRUE(pesquisa->CheckBox3->Checked());
    for (ui::TCheckBox* caixa : {pesquisa->CheckBox1, pesquisa->CheckBox2, pesquisa->CheckBox4, pesquisa->CheckBox5,
                                 pesquisa->CheckBox6}) {
        EXPECT_FALSE(caixa->Checked()) << caixa->Caption().toStdString();
        EXPECT_FALSE(caixa->Enabled()) << caixa->Caption().toStdString();
    }
    EXPECT_EQ(pesquisa->Label6->Caption(), "");
    EXPECT_EQ(pesquisa->DBLookupComboBox1->Text(), "<Todas>");
}

TEST_F(FaturamentoEntrada, EspecieEscolhidaEstreitaALista) {
    const int vaca = pesquisa->DBLookupComboBox1->findText(QStringLiteral("VACA"));
    ASSERT_GE(vaca, 0);
    pesquisa->DBLookupComboBox1->setCurrentIndex(vaca);
    emit pesquisa->DBLookupComboBox1->activated(vaca);
    pesquisar();
    // Today's orders that bought cows (mixes V and BV).
    EXPECT_EQ(ordens(), (std::vector<qint64>{24548, 24550}));
    // The head counts take the cows only; the values, the whole of those orders.
    const QString vacas = QStringLiteral("select sum(i.quantidade) from orbex_pec.item_ordem_compra_gado i "
                                         "join orbex_pec.especie_gado e using (id_especie_gado) "
                                         "where e.descricao = 'VACA' and i.id_ordem_compra_gado in (24548, 24550)");
    ASSERT_GT(count(vacas), 0);
    EXPECT_EQ(janela->DBText1->Caption(), "2");
    EXPECT_EQ(janela->DBText2->Caption(), "0");
    EXPECT_EQ(janela->DBText3->Caption(), QString::number(count(vacas)));
    EXPECT_EQ(janela->DBText4->Caption(), reais(valorCompra(QStringLiteral("24548, 24550"))));
    EXPECT_EQ(janela->DBText5->Caption(), reais(valorAcerto(QStringLiteral("24548, 24550"))));
}

TEST_F(FaturamentoEntrada, DetalheSoParaOrdemComNotaDeProdutor) {
    posicionaEm(24550);
    EXPECT_TRUE(janela->B_Altera->Enabled());
    EXPECT_TRUE(janela->Altera1->Enabled());
    janela->B_Altera->Click();
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(seam.shownForms, std::vector<QString>{QStringLiteral("F_FaturamentoDetalhe")});
    seam.shownForms.clear();

    janela->CheckBox1->SetChecked(true);
    posicionaEm(24555);
    EXPECT_EQ(janela->MainTable.FieldByName(QStringLiteral("SITUACAO_OC")).AsString(), "R");
    EXPECT_FALSE(janela->B_Altera->Enabled());
    EXPECT_FALSE(janela->Altera1->Enabled());
    janela->DBGrid1->OnDblClick(janela->DBGrid1);  // the grid's double click ignores the button's state
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_EQ(ordens().size(), 9u);
}

TEST_F(FaturamentoEntrada, ConsultaDasCarcacasDaOrdem) {
    posicionaEm(24550);
    ASSERT_TRUE(janela->B_Print->Enabled());
    const qint64 pesagens = count(QStringLiteral("select count(*) from orbex_pec.carcaca_pesagem p join orbex_pec.lote_abate l "
                                                 "using (id_lote_abate) where l.id_ordem_compra_gado = 24550 and p.modificado = 1"));
    ASSERT_GT(pesagens, 0);
    const QString primeira = QStringLiteral("from orbex_pec.carcaca_pesagem p join orbex_pec.lote_abate l using (id_lote_abate) "
                                            "where l.id_ordem_compra_gado = 24550 order by p.id_carcaca_pesagem limit 1");
    const qint64 numero1 = count(QStringLiteral("select carcaca1 ") + primeira);
    const qint64 numero2 = count(QStringLiteral("select carcaca2 ") + primeira);
    const double peso1 = valor(QStringLiteral("select peso1 ") + primeira);
    const double peso2 = valor(QStringLiteral("select peso2 ") + primeira);
    ASSERT_LT(peso1 + peso2, 1000);  // no thousands separator in the expected texts below

    QStringList linha;
    QStringList titulos;
    QStringList faixas;
    int linhas = -1;
    QString caption;
    seam.OnShowModal([&](QWidget& form) {
        auto* consulta = dynamic_cast<TF_ConsultaCarcacas*>(&form);
        EXPECT_EQ(consulta, F_ConsultaCarcacas);
        if (consulta == nullptr) return int(ui::mrCancel);
        caption = consulta->Caption();
        linhas = consulta->DBGrid1->RowCount();
        for (int c = 0; c < consulta->DBGrid1->ColumnCount(); ++c) {
            linha << consulta->DBGrid1->CellText(0, c);
            titulos << consulta->DBGrid1->Columns(c)->TitleCaption();
        }
        for (int b = 0; b < consulta->DBGrid1->BandCount(); ++b) faixas << consulta->DBGrid1->BandCaption(b);
        return int(ui::mrCancel);
    });

    janela->B_Print->Click();

    EXPECT_EQ(seam.shownForms, (std::vector<QString>{"F_ConsultaCarcacas"}));
    EXPECT_EQ(F_ConsultaCarcacas, nullptr);  // released
    EXPECT_EQ(caption, "Consulta Classificação das Carcaças");
    EXPECT_EQ(linhas, pesagens);
    EXPECT_EQ(titulos, (QStringList{"Espécie", "Número", "Peso 1", "Número", "Peso2", "Total", "Tipificacao",
                                    "Qualidade", "Classificação"}));
    EXPECT_EQ(faixas, (QStringList{"Carcaça 1", "Carcaça 2"}));
    ASSERT_EQ(linha.size(), 9);
    EXPECT_EQ(linha[1], QStringLiteral("%1").arg(numero1, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(linha[3], QStringLiteral("%1").arg(numero2, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(linha[2], QString::number(peso1, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
    EXPECT_EQ(linha[4], QString::number(peso2, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
    EXPECT_EQ(linha[5], QString::number(peso1 + peso2, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
}

TEST_F(FaturamentoEntrada, PesagensNaoConfirmadasNaoTemConsulta) {
    // Yesterday's order 24542 (a settlement just opened) still has the generated
    // weighings, not confirmed on the scale.
    pesquisa->AdrockDateTimeEdit1->SetDate(hoje.addDays(-1));
    pesquisa->AdrockDateTimeEdit2->SetDate(hoje.addDays(-1));
    pesquisar();
    posicionaEm(24542);
    EXPECT_GT(count(QStringLiteral("select count(*) from orbex_pec.carcaca_pesagem p join orbex_pec.lote_abate l "
                                   "using (id_lote_abate) where l.id_ordem_compra_gado = 24542")),
              0);
    EXPECT_FALSE(janela->B_Print->Enabled());
    posicionaEm(24544);
    EXPECT_TRUE(janela->B_Print->Enabled());
}

TEST_F(FaturamentoEntrada, TituloOrdenaSemPerderOsFiltros) {
    ui::TColumn* pecuarista = janela->DBGrid1->ColumnByField(QStringLiteral("Pecuarista"));
    janela->DBGrid1->OnTitleClick(pecuarista);

    EXPECT_THAT(ordens(), UnorderedElementsAreArray(kHojeEmpresa1));
    QStringList nomes;
    for (qint64 ordem : ordens()) nomes << celula(ordem, QStringLiteral("Pecuarista"));
    QStringList ordenados = nomes;
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(nomes, ordenados);
    EXPECT_EQ(janela->MainTable.SQL.mid(janela->MainTable.SQL.size() - 2),
              (QStringList{"/* Clausula ORDER BY */", "ORDER BY \"Pecuarista\""}));
    // The filters of the search are still in the statement.
    EXPECT_TRUE(janela->MainTable.SQLText().contains(QStringLiteral("NOTA_FISCAL_PRODUTOR.ID_ORDEM_COMPRA_GADO")));
    EXPECT_TRUE(janela->MainTable.SQLText().contains(QStringLiteral("and a.situacao_acerto = 'C'")));
}

}  // namespace
