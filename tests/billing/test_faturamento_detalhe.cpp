// The billing detail of a purchase order on the demo plant, opened as the host opens
// it: DBSync, Ex_F_Faturamento, then "&Detalhe" on an order of the main window's list.
// Its settlements and their colours, the invoices of the settlement chosen, the
// category and payment-means rules, the checks of new, alter and delete with their
// refusals, the deletion, the close query and the value and check routines.
//
// Demo orders used (db/demo/20_ordens_compra.sql, 40_faturamento.sql,
// 50_faturamento_detalhe.sql), all of company 1:
//   24547  today, producer invoice, no settlement yet
//   24548  today, no settlement; its farmer (entity 232) is not a supplier
//   24549  today, one open settlement (40041) with lots, invoice and open title; an
//          advance of R$ 20.000,00 that no settlement deducted
//   24550  today, one closed settlement (40042), printed, title paid, advance deducted
//   24552  today, a cancelled settlement (40044) and a closed one (40045) with an
//          outgoing return invoice generated but not issued
//   24553  today, a settlement just opened (40046): no lots, no invoice
//   24539  yesterday, no settlement, a transfer order

#include <QApplication>
#include <QDate>

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/FaturamentoDetalheRegras.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoDetalheObservacao.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

namespace {

using PgConn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

void hostExec(PGconn* conn, const char* sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(conn, sql), &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(conn));
}

// The host's own connection: the plant's login, the application role, company 1.
PgConn conectaComoHost(const testsupport::TestDatabase& base) {
    QString conninfo;
    for (const QString& linha : base.connectionParams()) {
        const QString nome = linha.section(QLatin1Char('='), 0, 0);
        const QString valor = linha.section(QLatin1Char('='), 1);
        const QString chave = nome == QLatin1String("SERVER NAME") ? QStringLiteral("dbname")
                              : nome == QLatin1String("USER NAME") ? QStringLiteral("user")
                                                                   : nome.toLower();
        conninfo += chave + QStringLiteral("='") + valor + QStringLiteral("' ");
    }
    PgConn conn(PQconnectdb(conninfo.toUtf8().constData()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn.get()));
    hostExec(conn.get(), "SET ROLE orbex_user");
    hostExec(conn.get(), "call orbex.set_nls_parameters()");
    hostExec(conn.get(), "call orbex.pkg_orbex__set_empresa(1)");
    return conn;
}

const QString kAtencao = QStringLiteral("Atenção");

class FaturamentoDetalhe : public ::testing::Test {
protected:
    void SetUp() override {
        faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
        faturamento::Ex_F_Faturamento(false);
        janela = F_FaturamentoEntrada;
        ASSERT_NE(janela, nullptr);
    }
    void TearDown() override {
        faturamento::LibExit();
        faturamento::FinalizaModulo();
    }

    // Lists the orders slaughtered from `dias` days ago to today and opens the billing
    // detail of `ordem`; `passos` drive it while it is shown.
    void abreDetalhe(qint64 ordem, const std::function<void(TF_FaturamentoDetalhe&)>& passos, int dias = 0) {
        TF_FaturamentoPesquisa* pesquisa = janela->Pesquisa();
        pesquisa->AdrockDateTimeEdit1->SetDate(QDate::currentDate().addDays(-dias));
        pesquisa->SpeedButton1->Click();
        ASSERT_TRUE(janela->MainTable.Locate(QStringLiteral("Número Ordem Compra"), ordem)) << ordem;
        bool mostrado = false;
        seam.OnShowModal([&](QWidget& form) {
            auto* detalhe = dynamic_cast<TF_FaturamentoDetalhe*>(&form);
            EXPECT_NE(detalhe, nullptr);
            if (detalhe == nullptr) return int(ui::mrCancel);
            mostrado = true;
            EXPECT_EQ(detalhe, F_FaturamentoDetalhe);
            passos(*detalhe);
            // Leaves without the close checks: the tests that need them call them.
            detalhe->OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
        janela->B_Altera->Click();
        EXPECT_TRUE(mostrado);
        EXPECT_EQ(F_FaturamentoDetalhe, nullptr);
    }

    // The ids of the settlements the window lists, in order.
    static std::vector<qint64> acertos(TF_FaturamentoDetalhe& d) {
        std::vector<qint64> lista;
        for (int linha = 0; linha < d.Q_Acerto.RecordCount(); ++linha)
            lista.push_back(d.Q_Acerto.RowValue(linha, d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Index()).toLongLong());
        return lista;
    }
    static QString celula(ui::TDBGrid* grid, int linha, const QString& campo) {
        return grid->CellText(linha, grid->ColumnByField(campo)->Index());
    }

    qint64 count(const QString& sql) const { return base.scalar(sql).toLongLong(); }

    testsupport::TestDatabase base{testsupport::TestDatabase::Template::Demo};
    PgConn host = conectaComoHost(base);
    ui::ScriptedSeam seam;
    TF_FaturamentoEntrada* janela = nullptr;
};

TEST_F(FaturamentoDetalhe, MostraOsAcertosDaOrdemComCoresELegendas) {
    abreDetalhe(24552, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(d.Caption(), "Detalhes do Faturamento de Entrada");
        EXPECT_EQ(d.DBEdit1->Text(), "24552");
        EXPECT_EQ(d.DBText1->Caption(), "Recebida");
        EXPECT_FALSE(d.B_Novo->Visible());
        EXPECT_EQ(d.B_Grava->Caption(), "&Detalhes");
        EXPECT_THAT(acertos(d), testing::ElementsAre(40044, 40045));
        // The cancelled settlement in the "Cancelados" colour, the closed one in green.
        const int coluna = d.DBGrid1->ColumnByField(QStringLiteral("PROPRIETARIO"))->Index();
        EXPECT_EQ(d.DBGrid1->CellStyle(0, coluna).FontColor, ui::TColor(277905));
        EXPECT_EQ(d.DBGrid1->CellStyle(1, coluna).FontColor, ui::clGreen);
        EXPECT_EQ(d.Label26->Caption(), "Cancelados");
        EXPECT_EQ(d.Label25->Caption(), "Encerrados");
        // The invoice legend as the database words and colours it.
        EXPECT_EQ(d.Label4->Caption(), "* Não Emitidas");
        EXPECT_EQ(d.Label7->Caption(), "* Emitidas");
        EXPECT_EQ(d.Label8->Caption(), "* Canceladas");
        EXPECT_EQ(d.Label20->Caption(), "* Denegadas");
        EXPECT_EQ(d.Label7->FontColor(), ui::clGreen);
        EXPECT_EQ(d.Label8->FontColor(), ui::clRed);
        EXPECT_EQ(d.Label20->FontColor(), ui::TColor(8388736));
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Liberar");
        EXPECT_TRUE(d.SpeedButton5->Enabled());
        EXPECT_TRUE(d.SpeedButton6->Enabled());
        EXPECT_TRUE(d.SpeedButton8->Enabled());
        // Once the order has settlements the payment means is no longer chosen here.
        EXPECT_FALSE(d.DBLKPgtoSEFAZ->Enabled());

        // The cancelled settlement's invoice: its NF-e was cancelled.
        ASSERT_EQ(d.Q_ExibeNF.RecordCount(), 1);
        EXPECT_EQ(d.Q_ExibeNF.FieldByName(QStringLiteral("SITUACAO")).AsString(), "C");
        EXPECT_EQ(d.Q_ExibeNF.FieldByName(QStringLiteral("DESC_SITUCAO")).AsString(), "Cancelada");
        EXPECT_EQ(d.DBGridDevolucoes->CellStyle(0, 0).FontColor, ui::clRed);

        // The closed one: its authorised NF-e and the return invoice generated, not issued.
        d.Q_Acerto.Next();
        ASSERT_EQ(d.Q_ExibeNF.RecordCount(), 2);
        ui::TDBGrid* notas = d.DBGridDevolucoes;
        EXPECT_EQ(celula(notas, 0, QStringLiteral("EMITENTE")), "Terceiro");  // no NF-e yet
        EXPECT_EQ(celula(notas, 0, QStringLiteral("ENTRADASAIDA")), "S");
        EXPECT_EQ(celula(notas, 0, QStringLiteral("DESC_SITUCAO")), "Não Emitida");
        EXPECT_EQ(celula(notas, 0, QStringLiteral("MODELO_DOCUMENTO")), "55");
        EXPECT_EQ(celula(notas, 0, QStringLiteral("VALOR_TOTAL")), "8.400,00");
        EXPECT_EQ(celula(notas, 0, QStringLiteral("CRIACAO")), " ");
        EXPECT_EQ(notas->CellStyle(0, 0).FontColor, ui::clBlack);
        EXPECT_EQ(celula(notas, 1, QStringLiteral("EMITENTE")), "Próprio");
        EXPECT_EQ(celula(notas, 1, QStringLiteral("ENTRADASAIDA")), "E");
        EXPECT_EQ(celula(notas, 1, QStringLiteral("DESC_SITUCAO")), "Autorizada");
        EXPECT_EQ(celula(notas, 1, QStringLiteral("DESCRICAO_FORMA_EMISSAO")), "Normal");
        EXPECT_EQ(celula(notas, 1, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")), "1");
        EXPECT_EQ(notas->CellStyle(1, 0).FontColor, ui::clGreen);
        // The NF-e's creator and time on the 12-hour clock (created at 16:45).
        EXPECT_THAT(celula(notas, 1, QStringLiteral("CRIACAO")).toStdString(), testing::StartsWith("OPERADOR "));
        EXPECT_THAT(celula(notas, 1, QStringLiteral("CRIACAO")).toStdString(), testing::EndsWith(" 04:45"));
    });
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(FaturamentoDetalhe, OrdemSemAcertoPropoeCategoriaEMeioDePagamento) {
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(d.Q_Acerto.RecordCount(), 0);
        EXPECT_FALSE(d.SpeedButton5->Enabled());
        EXPECT_FALSE(d.SpeedButton6->Enabled());
        EXPECT_FALSE(d.SpeedButton8->Enabled());
        EXPECT_TRUE(d.DBLKPgtoSEFAZ->Enabled());
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Encerrar");
        // CATEGORIA_A_PRAZO of company 1, with its default payment means.
        EXPECT_EQ(d.edtCategoriaEntrada->Value(), 1);
        EXPECT_EQ(d.lblDescricaoCategoria->Caption(), "COMPRA DE GADO PARA ABATE");
        EXPECT_EQ(d.DBLKPgtoSEFAZ->KeyValue().toString(), "16");
        EXPECT_TRUE(d.dbeDescricaoMeioPagamento->isReadOnly());
        // A category paid by "99 - Outros" brings its description, and the description
        // may be typed.
        d.edtCategoriaEntrada->SetValue(5);
        d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
        EXPECT_EQ(d.DBLKPgtoSEFAZ->KeyValue().toString(), "99");
        EXPECT_EQ(d.dbeDescricaoMeioPagamento->Text(), "CREDITO EM CONTA");
        d.DBLKPgtoSEFAZExit(d.DBLKPgtoSEFAZ);
        EXPECT_FALSE(d.dbeDescricaoMeioPagamento->isReadOnly());
        // A category the billing does not offer shows no description.
        d.edtCategoriaEntrada->SetValue(3);
        d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
        EXPECT_EQ(d.lblDescricaoCategoria->Caption(), "");
    });
}

TEST_F(FaturamentoDetalhe, DataDeEntradaSegueAEmissao) {
    for (int inferior : {0, 1}) {
        SCOPED_TRACE(inferior);
        base.exec(QStringLiteral("update orbex_pec.parametros set data_entrada_inferior_saida = %1").arg(inferior));
        abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
            const QDate hoje = QDate::currentDate();
            EXPECT_EQ(d.cxDateEdit1->Date(), hoje);
            EXPECT_EQ(d.cxDateEdit2->Date(), hoje.addDays(-inferior));
            d.cxDateEdit1->SetDate(QDate(2026, 3, 1));
            d.cxDateEdit1Exit(d.cxDateEdit1);
            EXPECT_EQ(d.cxDateEdit2->Date(), inferior ? QDate(2026, 2, 28) : QDate(2026, 3, 1));
        });
    }
}

TEST_F(FaturamentoDetalhe, BotaoBonusSoAntesDoPrimeiroAcerto) {
    base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set programa_bonus = 1;"
                             "update orbex_pec.ordem_compra_gado set participa_programa_bonus = 1 "
                             " where id_ordem_compra_gado in (24547, 24549)"));
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_TRUE(d.B_Bonus->Visible());
        EXPECT_TRUE(d.B_Bonus->Enabled());
        d.B_Bonus->Click();
    });
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, "O Bônus do Pecuarista ainda não está disponível nesta versão do módulo.");
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_TRUE(d.B_Bonus->Visible());
        EXPECT_FALSE(d.B_Bonus->Enabled());
    });
    abreDetalhe(24550, [&](TF_FaturamentoDetalhe& d) { EXPECT_FALSE(d.B_Bonus->Visible()); });
    // An employee without the right is refused.
    seam.messages.clear();
    base.exec(QStringLiteral("update orbex_rh.funcionario set alterar_programa_bonus = 0 where username = 'OPERADOR'"));
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) { d.B_Bonus->Click(); });
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, "Funcionário sem permissão para esta Operação!");
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
}

// ---- New, alter and delete: each refusal -----------------------------------------

struct Recusa {
    const char* nome;
    qint64 ordem;
    int dias;              // the order's slaughter, days ago
    const char* fixture;   // SQL run before the window opens
    const char* botao;     // "novo", "altera", "exclui"
    std::function<void(TF_FaturamentoDetalhe&)> prepara;
    std::vector<int> respostas;  // answers to the questions, in order
    std::vector<const char*> mensagens;
};

void PrintTo(const Recusa& caso, std::ostream* os) { *os << caso.nome; }

class RecusasDoAcerto : public FaturamentoDetalhe, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RecusasDoAcerto, MostraAMensagemENaoMudaNada) {
    const Recusa& caso = GetParam();
    if (*caso.fixture) base.exec(QString::fromUtf8(caso.fixture));
    const qint64 acertosAntes = count(QStringLiteral("select count(*) from orbex_pec.acerto"));
    const qint64 notasAntes = count(QStringLiteral("select count(*) from orbex_mat.nota_entrada"));
    for (int resposta : caso.respostas) seam.AnswerMessage(resposta);
    abreDetalhe(caso.ordem, [&](TF_FaturamentoDetalhe& d) {
        if (caso.prepara) caso.prepara(d);
        const std::string botao = caso.botao;
        ui::TSpeedButton* b = botao == "novo" ? d.SpeedButton4 : botao == "altera" ? d.SpeedButton5 : d.SpeedButton6;
        b->Click();
    }, caso.dias);
    QStringList esperadas;
    for (const char* m : caso.mensagens) esperadas << QString::fromUtf8(m);
    EXPECT_EQ(seam.Texts(), esperadas);
    EXPECT_EQ(seam.PendingAnswers(), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto")), acertosAntes);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_mat.nota_entrada")), notasAntes);
}

void categoria(TF_FaturamentoDetalhe& d, double valor) {
    d.edtCategoriaEntrada->SetValue(valor);
    d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusasDoAcerto,
    ::testing::Values(
        Recusa{"SemCategoria", 24547, 0, "", "novo", [](TF_FaturamentoDetalhe& d) { d.edtCategoriaEntrada->SetValue(0); }, {},
               {"Atenção! Informe a Categoria de Entrada!"}},
        Recusa{"CategoriaZeradaNoAcertoComCategoria", 24549, 0, "", "altera",
               [](TF_FaturamentoDetalhe& d) { d.edtCategoriaEntrada->SetValue(0); }, {},
               {"Atenção!\rPor Favor Informe uma Categoria de Entrada! (Detalhes do Faturamento de Entrada)"}},
        Recusa{"CategoriaInexistente", 24547, 0, "", "novo", [](TF_FaturamentoDetalhe& d) { categoria(d, 999); }, {},
               {"Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! (Detalhes do Faturamento de Entrada)"}},
        Recusa{"CategoriaQueNaoImprimeNota", 24547, 0, "", "novo", [](TF_FaturamentoDetalhe& d) { categoria(d, 2); }, {},
               {"Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! A opção Imprime Nota deve estar Marcada. "}},
        Recusa{"OutrosSemDescricao", 24547, 0, "", "novo",
               [](TF_FaturamentoDetalhe& d) {
                   categoria(d, 5);
                   d.Q_CodSEFAZ.FieldByName(QStringLiteral("DESC_MEIO_PAGAMENTO_SEFAZ")).Clear();
               },
               {},
               {"Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a "
                "Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!",
                "Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente de "
                "\"OUTROS\"! Por favor, verifique!"}},
        Recusa{"DivergenciaDeICMSNaNotaDoProdutor", 24547, 0,
               "update orbex_pec.item_nota_fiscal_produtor i set valor_icms = i.valor_icms + 1 from "
               "orbex_pec.nota_fiscal_produtor n where n.id_nota_fiscal_produtor = i.id_nota_fiscal_produtor and "
               "n.id_ordem_compra_gado = 24547",
               "novo", nullptr, {},
               {"Atenção! Essa Ordem de Compra possui Notas do Produtor com divergência de valor na Base e Valor de "
                "ICMS! A soma dos valores dos itens não conferem com a nota! Por favor, verifique!"}},
        Recusa{"TransferenciaNaoConfirmada", 24539, 1, "", "novo", nullptr, {ui::IDNO},
               {"Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?"}},
        Recusa{"TransferenciaSemEspecie", 24539, 1, "update orbex_pec.parametros set especie_transferencia = null", "novo",
               nullptr, {ui::IDYES},
               {"Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?",
                "ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de Gado, na aba geral "}},
        Recusa{"TransferenciaComEmpenhoDeReceita", 24539, 1,
               "update orbex_pec.parametros set empenho_transferencia = 4151", "novo", nullptr, {ui::IDYES},
               {"Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?",
                "ATENÇÃO: O Empenho Transferência não pertence a um Grupo do Tipo 'D'espesa.\rVerique o cadastro de "
                "Parâmetro Compra de Gado, Aba Geral."}},
        Recusa{"TransferenciaSemEmpenho", 24539, 1, "update orbex_pec.parametros set empenho_transferencia = null",
               "novo", nullptr, {ui::IDYES},
               {"Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?",
                "ATENÇÃO: O Empenho Transferência não Configurado.\rVerique o cadastro de Parâmetro Compra de Gado, Aba "
                "Geral."}},
        Recusa{"ExclusaoDeAcertoEncerrado", 24550, 0, "delete from orbex_pec.acerto_lote where id_acerto = 40042",
               "exclui", nullptr, {}, {"Exclusão não permitida! Nota já impressa!"}},
        Recusa{"ExclusaoComLotesAbreOAcertoENaoExclui", 24549, 0, "", "exclui", nullptr, {},
               {"Atenção!\rAntes de Excluir este Acerto é necessário excluir os Lotes Abatidos relacionados a este "
                "Acerto.",
                // leaving the settlement detail: 24549's advance was never deducted
                "Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no acerto. Deseja continuar?",
                "A Justificativa de Adiantamentos ainda não está disponível nesta versão do módulo."}},
        Recusa{"ExclusaoComNFeAutorizada", 24549, 0,
               "delete from orbex_pec.acerto_lote where id_acerto = 40041;"
               "update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = (select n.id_nota_fiscal from "
               "orbex_mat.nota_entrada n join orbex_pec.acerto a on a.sequencial_nota_entrada = n.sequencial_nota_entrada "
               "where a.id_acerto = 40041)",
               "exclui", nullptr, {}, {"Exclusão não permitida! A NF-e do Acerto 40041 já foi autorizada ou cancelada."}}),
    [](const ::testing::TestParamInfo<Recusa>& p) { return std::string(p.param.nome); });

TEST_F(FaturamentoDetalhe, TituloBaixadoRecusaAExclusaoListandoOsTitulos) {
    base.exec(QStringLiteral(
        "delete from orbex_pec.acerto_lote where id_acerto = 40041;"
        "update orbex_fin.titulo_pagar set data_baixa = date '2026-03-05' where sequencial_titulo_pagar = "
        "(select sequencial_titulo_pagar from orbex_pec.acerto_forma_pagamento where id_acerto = 40041)"));
    const QString titulo = base.scalar(QStringLiteral("select sequencial_titulo_pagar::text from "
                                                      "orbex_pec.acerto_forma_pagamento where id_acerto = 40041")).toString();
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) { d.SpeedButton6->Click(); });
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].caption, kAtencao);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Atenção!\r\rO Acerto não pode ser modificado. Existem títulos a pagar "
                                                    "baixados.\rChave     Data Baixa\r") +
                                         titulo + QStringLiteral("    05/03/2026\r"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_acerto = 40041")), 1);
}

TEST_F(FaturamentoDetalhe, NovoEAlteracaoAposAsVerificacoesChegamAoDetalheDoAcerto) {
    // The settlement detail is shown on the billing detail's settlement row: in insert
    // state for a new one, in edit for an altered one.
    std::vector<db::DataSetState> estados;
    auto detalheDoAcerto = [&] {
        seam.OnShowModal([&](QWidget& form) {
            auto* item = dynamic_cast<TF_ItemFaturamentoDetalhe*>(&form);
            EXPECT_EQ(item, F_ItemFaturamentoDetalhe);
            if (item == nullptr) return int(ui::mrCancel);
            estados.push_back(F_FaturamentoDetalhe->Q_Acerto.State());
            item->OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
    };
    // With its one batch not released for billing, nothing is calculated while the new
    // settlement of 24547 is shown.
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat = null where id_ordem_compra_gado = 24547"));
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        detalheDoAcerto();
        d.SpeedButton4->Click();
        EXPECT_EQ(d.situacao_acerto, "NFP");  // the header saved to link the producer invoices
    });
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        d.CheckBox1->SetChecked(true);
        detalheDoAcerto();
        d.SpeedButton5->Click();
        EXPECT_EQ(d.situacao_acerto, "A");
        EXPECT_FALSE(d.CheckBox1->Checked());  // the settlement's own kind
        EXPECT_EQ(d.nota_entrada, d.Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat());
    });
    EXPECT_EQ(seam.Texts(), QStringList());
    EXPECT_THAT(estados, testing::ElementsAre(db::DataSetState::Edit, db::DataSetState::Edit));
    EXPECT_THAT(seam.shownForms, testing::ElementsAre("F_FaturamentoDetalhe", "F_ItemFaturamentoDetalhe",
                                                      "F_FaturamentoDetalhe", "F_ItemFaturamentoDetalhe"));
}

// ---- The deletion --------------------------------------------------------------

// The open settlement 40041 of 24549 without its lots, with every kind of row a
// settlement carries (the species line under a key clear of the demo invoices' lines).
const char* kAcertoCompleto =
    "delete from orbex_pec.acerto_lote where id_acerto = 40041;"
    "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, origem, "
    "  acerto_pessoa_juridica) values (990001, 1, 77001, '2', 'NFE', 'F', 0);"
    "update orbex_pec.acerto set sequencial_nota_complemento = 990001 where id_acerto = 40041;"
    "insert into orbex_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) values (1, 'FRETE', 'D');"
    "insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor) "
    "  values (1, 40041, 1, 50);"
    "insert into orbex_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, tipo, valor_total) values (1, 40041, 'V', 10);"
    "insert into orbex_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada) "
    "  select 990001, sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041;"
    "insert into orbex_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada, valor) "
    "  select 1, sequencial_nota_entrada, 100 from orbex_pec.acerto where id_acerto = 40041;"
    "insert into orbex_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
    "  imposto_creditado) select 1, sequencial_nota_entrada, 5, 12 from orbex_pec.acerto where id_acerto = 40041;"
    "insert into orbex_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
    "  imposto_creditado) values (2, 990001, 11, 3);";

// Rows that belong to settlement 40041 (and its invoice and complement), by table.
std::map<std::string, qint64> linhasDoAcerto(const testsupport::TestDatabase& base, qint64 nota) {
    const QString n = QString::number(nota);
    const std::pair<const char*, QString> consultas[] = {
        {"acerto", QStringLiteral("select count(*) from orbex_pec.acerto where id_acerto = 40041")},
        {"forma_pagamento", QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento where id_acerto = 40041")},
        {"nota_fiscal", QStringLiteral("select count(*) from orbex_pec.acerto_nota_fiscal where id_acerto = 40041")},
        {"devolucao", QStringLiteral("select count(*) from orbex_pec.acerto_devolucao where id_acerto = 40041")},
        {"ocorrencia", QStringLiteral("select count(*) from orbex_pec.ocorrencia_acerto where id_acerto = 40041")},
        {"vencimentos", QStringLiteral("select count(*) from orbex_mat.vencimentos_nota where sequencial_nota_entrada = ") + n},
        {"titulos_da_nota", QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_nota_entrada = ") + n},
        {"adiantamentos", QStringLiteral("select count(*) from orbex_pec.adiantamento_nota_entrada where sequencial_nota_entrada = ") + n},
        {"itens", QStringLiteral("select count(*) from orbex_pec.item_especie_nota where sequencial_nota_entrada = ") + n},
        {"irrf_csll", QStringLiteral("select count(*) from orbex_mat.tributacao_entrada where sequencial_nota_entrada in (990001, ") + n + QStringLiteral(")")},
        {"notas", QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada in (990001, ") + n + QStringLiteral(")")},
    };
    std::map<std::string, qint64> linhas;
    for (const auto& [nome, sql] : consultas) linhas[nome] = base.scalar(sql).toLongLong();
    return linhas;
}

TEST_F(FaturamentoDetalhe, ExclusaoRemoveOAcertoESuasNotasNumaTransacao) {
    base.exec(QString::fromUtf8(kAcertoCompleto));
    const qint64 nota = count(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041"));
    const qint64 titulo = count(QStringLiteral("select sequencial_titulo_pagar from orbex_fin.titulo_pagar where "
                                               "sequencial_nota_entrada = %1").arg(nota));
    const qint64 outrosAcertos = count(QStringLiteral("select count(*) from orbex_pec.acerto where id_acerto <> 40041"));
    const std::map<std::string, qint64> antes = linhasDoAcerto(base, nota);
    for (const auto& [tabela, linhas] : antes) EXPECT_GT(linhas, 0) << tabela;

    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        d.gerando_acerto = true;
        d.SpeedButton6->Click();
        EXPECT_EQ(d.Q_Acerto.RecordCount(), 0);
        EXPECT_FALSE(d.gerando_acerto);
        EXPECT_FALSE(d.SpeedButton6->Enabled());
        EXPECT_EQ(d.Q_ExibeNF.RecordCount(), 0);
    });
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    for (const auto& [tabela, linhas] : linhasDoAcerto(base, nota)) EXPECT_EQ(linhas, 0) << tabela;
    // The invoice's payable title was its payment line's: the database deletes it with
    // the line, before the deletion would unlink it from the invoice.
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_titulo_pagar = %1")
                        .arg(titulo)),
              0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_acerto <> 40041")), outrosAcertos);
}

TEST_F(FaturamentoDetalhe, ExclusaoQueFalhaNumComandoDeixaTudo) {
    base.exec(QString::fromUtf8(kAcertoCompleto));
    base.exec(QStringLiteral(
        "create function pg_temp_falha() returns trigger language plpgsql as $$ begin raise exception 'disco cheio'; end $$;"
        "create trigger falha before delete on orbex_mat.vencimentos_nota for each row execute function pg_temp_falha()"));
    const qint64 nota = count(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041"));
    const std::map<std::string, qint64> antes = linhasDoAcerto(base, nota);
    QString erro;
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        try {
            d.SpeedButton6->Click();
        } catch (const db::EDatabaseError& e) {
            erro = e.Message();
        }
        EXPECT_EQ(d.Q_Acerto.RecordCount(), 1);
        EXPECT_TRUE(d.SpeedButton6->Enabled());
        EXPECT_FALSE(db::Data_Base().InTransaction());
    });
    EXPECT_THAT(erro.toStdString(), testing::StartsWith("Erro ao excluir o acerto \r"));
    EXPECT_THAT(erro.toStdString(), testing::HasSubstr("disco cheio"));
    EXPECT_EQ(linhasDoAcerto(base, nota), antes);
}

// ---- Closing the window ---------------------------------------------------------

TEST_F(FaturamentoDetalhe, FecharComAdiantamentoNaoDescontadoPerguntaSeCancela) {
    const QString pergunta = QStringLiteral(
        "ATENÇÃO: Esta Ordem de Compra possui Adiantamento e o(s) Acerto(s) não possui(em). Deseja Cancelar?");
    // No: nothing changes and the window stays.
    seam.AnswerMessage(ui::IDNO);
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) { EXPECT_FALSE(d.CloseQuery()); });
    EXPECT_EQ(seam.Texts(), QStringList{pergunta});
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24549")), 1);

    // Yes, with a title of the settlement paid: refused, naming the settlement.
    seam.messages.clear();
    base.exec(QStringLiteral("update orbex_fin.titulo_pagar set data_baixa = current_date where sequencial_titulo_pagar = "
                             "(select sequencial_titulo_pagar from orbex_pec.acerto_forma_pagamento where id_acerto = 40041)"));
    seam.AnswerMessage(ui::IDYES);
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) { EXPECT_FALSE(d.CloseQuery()); });
    EXPECT_EQ(seam.Texts(), QStringList({pergunta, QStringLiteral("Os Acertos desta Ordem de Compra não podem ser "
                                                                  "cancelados.\rO Acerto 40041 possui títulos a pagar baixados.")}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24549")), 1);

    // Yes: the order's settlements go with their invoices and titles; the advance's own
    // title stays.
    seam.messages.clear();
    base.exec(QStringLiteral("update orbex_fin.titulo_pagar set data_baixa = null where sequencial_titulo_pagar = "
                             "(select sequencial_titulo_pagar from orbex_pec.acerto_forma_pagamento where id_acerto = 40041)"));
    const qint64 nota = count(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041"));
    seam.AnswerMessage(ui::IDYES);
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_FALSE(d.CloseQuery());
        EXPECT_EQ(d.Q_Acerto.RecordCount(), 0);
        EXPECT_TRUE(d.CloseQuery());  // nothing left to deduct from
    });
    EXPECT_EQ(seam.Texts(), QStringList{pergunta});
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24549")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto_lote where id_acerto = 40041")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = %1").arg(nota)), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_nota_entrada = %1").arg(nota)), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.adiantamento_compra_gado a join orbex_fin.titulo_pagar t "
                                   "using (sequencial_titulo_pagar) where a.id_ordem_compra_gado = 24549")),
              1);
}

TEST_F(FaturamentoDetalhe, FecharComAcertoEncerradoNaoCancelaNenhum) {
    base.exec(QStringLiteral("insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, "
                             "id_ordem_compra_gado, valor) values (1, 24552, 500)"));
    base.exec(QStringLiteral("delete from orbex_pec.adiantamento_nota_entrada"));
    seam.AnswerMessage(ui::IDYES);
    abreDetalhe(24552, [&](TF_FaturamentoDetalhe& d) {
        d.Q_Acerto.Last();
        EXPECT_FALSE(d.CloseQuery());
    });
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[1].text, "Os Acertos desta Ordem de Compra não podem ser cancelados.\rO Acerto 40044 está encerrado.");
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24552")), 2);
}

TEST_F(FaturamentoDetalhe, FecharEsvaziaSoOsAdiantamentosDaPropriaSessao) {
    // Another workstation stages an advance for its own settlement.
    auto outra = base.openSession(QStringLiteral("Outra"));
    db::Query outraQ(*outra);
    outraQ.SQL = {QStringLiteral("insert into orbex_pec.temp_adiantamento_nota_entrada (id_adiantamento_compra_gado, valor) "
                                 "values (1, 300)")};
    outraQ.ExecSQL();
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe&) {
        db::Query minha(db::Data_Base());
        minha.SQL = {QStringLiteral("insert into orbex_pec.temp_adiantamento_nota_entrada (id_adiantamento_compra_gado, "
                                    "valor) values (2, 400)")};
        minha.ExecSQL();
    });
    // The window closed through its close handler: its own row went, the other's stays.
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.temp_adiantamento_nota_entrada_sessao")), 1);
    outraQ.SQL = {QStringLiteral("select valor from orbex_pec.temp_adiantamento_nota_entrada")};
    outraQ.Open();
    ASSERT_EQ(outraQ.RecordCount(), 1);
    EXPECT_EQ(outraQ.Fields(0).AsFloat(), 300);
}

// ---- Value and check routines on the open window -----------------------------------

TEST_F(FaturamentoDetalhe, RotinasDeValorDoAcerto) {
    base.exec(QStringLiteral(
        "insert into orbex_pec.ocorrencia (codigo_ocorrencia, descricao, tipo, gera_nota_complemento) values "
        "  (1, 'BONIFICAÇÃO', 'C', 0), (2, 'PRÊMIO EM COMPLEMENTO', 'C', 1), (3, 'FRETE', 'D', 0), (4, 'DESCONTO EM COMPLEMENTO', 'D', 1);"
        "insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor) values "
        "  (1, 40041, 1, 100.50), (2, 40041, 2, 999), (3, 40041, 3, 30.25), (4, 40041, 4, 12), (5, 40041, 1, null),"
        "  (6, 40046, 2, 80);"
        "insert into orbex_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, valor_total) values (1, 40041, 7), (2, 40041, 3.5)"));
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        // Credits 100,50 (the complement's 999 left out) less debits 30,25 + 12.
        EXPECT_DOUBLE_EQ(d.ValorOcorrencia(40041), 58.25);
        // Only credit occurrences that go to a complement: nothing.
        EXPECT_DOUBLE_EQ(d.ValorOcorrencia(40046), 0);
        EXPECT_DOUBLE_EQ(d.ValorOcorrencia(40042), 0);
        EXPECT_DOUBLE_EQ(d.ValorOcorrenciaNFComplementoDebito(40041), 12);
        EXPECT_DOUBLE_EQ(d.ValorDevolucaoAcerto(40041), 10.5);
        EXPECT_DOUBLE_EQ(d.ValorDevolucaoAcerto(40042), 0);
    });
}

TEST_F(FaturamentoDetalhe, ValidaValorTitulosPagar) {
    // 40041's payment line covers its net value exactly.
    const double liquido = base.scalar(QStringLiteral("select valor_liquido from orbex_pec.acerto where id_acerto = 40041")).toDouble();
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_TRUE(d.ValidaValorTitulosPagar(40041, 0));
        // One cent short.
        base.exec(QStringLiteral("update orbex_pec.acerto_forma_pagamento set valor = valor - 0.01 where id_acerto = 40041"));
        EXPECT_FALSE(d.ValidaValorTitulosPagar(40041, 0));
        seam.AnswerMessage(ui::IDNO);
        EXPECT_FALSE(d.ValidaValorTitulosPagar(40041, 1));
        seam.AnswerMessage(ui::IDYES);
        EXPECT_TRUE(d.ValidaValorTitulosPagar(40041, 1));
        // A debit occurrence makes up for it.
        base.exec(QStringLiteral("insert into orbex_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) values (3, 'FRETE', 'D');"
                                 "insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor) "
                                 "values (1, 40041, 3, 0.01)"));
        EXPECT_TRUE(d.ValidaValorTitulosPagar(40041, 0));
        base.exec(QStringLiteral("delete from orbex_pec.ocorrencia_acerto"));
        // A category that generates no payables passes whatever the titles.
        base.exec(QStringLiteral("update orbex_pec.parametros_natureza_operacao set gera_financeiro = 0 where codigo_empresa = 1"));
        EXPECT_TRUE(d.ValidaValorTitulosPagar(40041, 0));
        base.exec(QStringLiteral("update orbex_pec.parametros_natureza_operacao set gera_financeiro = 1 where codigo_empresa = 1"));
        // A settlement without lots passes.
        base.exec(QStringLiteral("delete from orbex_pec.acerto_lote where id_acerto = 40041"));
        EXPECT_TRUE(d.ValidaValorTitulosPagar(40041, 0));
    });
    EXPECT_GT(liquido, 0);
    const QString falta = QStringLiteral("O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!");
    EXPECT_EQ(seam.Texts(), QStringList({falta, falta + QStringLiteral("\rDeseja continuar?"),
                                         falta + QStringLiteral("\rDeseja continuar?")}));
}

TEST_F(FaturamentoDetalhe, ValidaValorTitulosPagarPassaParaAcertoEncerrado) {
    base.exec(QStringLiteral("update orbex_pec.acerto_forma_pagamento set valor = 0 where id_acerto = 40042"));
    abreDetalhe(24550, [&](TF_FaturamentoDetalhe& d) { EXPECT_TRUE(d.ValidaValorTitulosPagar(40042, 0)); });
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(FaturamentoDetalhe, VerificarAcertoPessoaJuridicaApontaDiferencaDeUmCentavo) {
    // 40041 becomes a legal-entity settlement whose farmer's NF-e add up to its gross
    // value; an NF-e cancelled or denied does not count.
    base.exec(QStringLiteral(
        "update orbex_pec.acerto set acerto_pessoa_juridica = 1, valor_bruto = 1000 where id_acerto = 40041;"
        "update orbex_pec.acerto_nota_fiscal set valor = 600 where id_acerto = 40041;"
        "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao) values (990001, 1, 'A'), (990002, 1, 'G');"
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
        "  id_nota_fiscal, acerto_pessoa_juridica) values (990001, 1, 5, '1', 'NFE', 990001, 1), "
        "  (990002, 1, 6, '1', 'NFE', 990002, 1);"
        "insert into orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, sequencial_nota_entrada, valor) "
        "  values (990001, 40041, 'J', 990001, 400), (990002, 40041, 'J', 990002, 250)"));
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_DOUBLE_EQ(d.vValorsugeridoNFComplemento(40041), 0);
        EXPECT_DOUBLE_EQ(d.TotalNotasPessoaJuridica(40041), 1000);
        EXPECT_TRUE(d.VerificarAcertoPessoaJuridica());
        base.exec(QStringLiteral("update orbex_pec.acerto set valor_bruto = 1000.01 where id_acerto = 40041"));
        EXPECT_DOUBLE_EQ(d.vValorsugeridoNFComplemento(40041), 0.01);
        // The settlement detail opens for the user to mend it (its own close checks are
        // not this test's).
        seam.OnShowModal([](QWidget& form) {
            EXPECT_EQ(&form, F_ItemFaturamentoDetalhe);
            dynamic_cast<ui::TForm&>(form).OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
        EXPECT_FALSE(d.VerificarAcertoPessoaJuridica());
    });
    EXPECT_EQ(seam.Texts(), QStringList({QStringLiteral("Atenção! O Valor Bruto do Acerto está diferente da somatória do "
                                                        "Valor das Notas de PJ/NFe lançadas no Acerto!")}));
}

TEST_F(FaturamentoDetalhe, ObservacoesVaziasComecamDasUltimasDaPlanta) {
    const qint64 nota = count(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041"));
    base.exec(QStringLiteral("update orbex_mat.nota_entrada set observacoes = null, observacoes_adicionais = 'Própria' "
                             "where sequencial_nota_entrada = %1;"
                             "update orbex_mat.nota_entrada set observacoes = 'ZZ Observação mais alta' "
                             "where sequencial_nota_entrada <> %1").arg(nota));
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        ASSERT_NE(F_FaturamentoDetalheObservacao, nullptr);
        EXPECT_EQ(F_FaturamentoDetalheObservacao->Caption(), "Faturamento Detalhe Observações");
        seam.OnShowModal([&](QWidget&) {
            EXPECT_EQ(F_FaturamentoDetalheObservacao->DBMemo1->Text(), "ZZ Observação mais alta");
            EXPECT_EQ(F_FaturamentoDetalheObservacao->DBMemo2->Text(), "Própria");
            F_FaturamentoDetalheObservacao->B_Grava->Click();
            return int(ui::mrOk);
        });
        F_FaturamentoDetalheObservacao->AlteraRegistro(d.Q_NotaEntrada);
    });
    EXPECT_EQ(F_FaturamentoDetalheObservacao, nullptr);
    EXPECT_EQ(base.scalar(QStringLiteral("select observacoes from orbex_mat.nota_entrada where sequencial_nota_entrada = %1")
                              .arg(nota)).toString(),
              "ZZ Observação mais alta");
}

}  // namespace

namespace {

TEST_F(FaturamentoDetalhe, RedondaArredondaOsCentavosPeloParMaisProximo) {
    struct Caso {
        double valor;
        double esperado;
    };
    const Caso casos[] = {{0.125, 0.12}, {0.375, 0.38}, {0.135, 0.14}, {2.675, 2.68}, {1.005, 1.0},
                          {-0.125, -0.12}, {0.126, 0.13}, {1234.5649, 1234.56}, {10, 10}};
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.valor);
            EXPECT_DOUBLE_EQ(d.Redonda(2, caso.valor), caso.esperado);
        }
    });
}

TEST_F(FaturamentoDetalhe, ProximoNumeroDaNotaComSerieEEspecieDaEmpresa) {
    // Company 1 numbers its own cattle invoices (series 1, NFE) with NF-e in
    // homologation: the greatest of its own numbers plus one.
    base.exec(QStringLiteral("update orbex.config_orbex set calculo_faturamento = 'METODO_A'"));
    const qint64 maior = count(QStringLiteral(
        "select max(nota_entrada) from orbex_mat.nota_entrada where codigo_empresa = 1 and serie = '1' and origem = 'F'"));
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        TNotaEntrada nota;
        d.proximoNumeroNotaEntradaEspecieSerie(nota);
        EXPECT_EQ(nota.serie, "1");
        EXPECT_EQ(nota.especie, "NFE");
        EXPECT_EQ(nota.numero_nota, maior + 1);
        // In production the company's electronic numbering gives it.
        d.tipo_ambiente = 1;
        base.exec(QStringLiteral("insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, "
                                 "emitente) values (990001, 1, 25000, 0)"));
        EXPECT_EQ(d.ProximoNumeroNF(), 25001);
    });
}

}  // namespace

namespace {

// ---- The registration of a company farmer ------------------------------------------

// The e-doc manager's reply for one registration of the farmer's CNPJ.
std::string retornoCadastro(const char* cSit) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\"><infCons>"
                       "<cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo><UF>MS</UF>"
                       "<infCad><IE>100200300</IE><CNPJ>00000000000000</CNPJ><UF>MS</UF><cSit>") +
           cSit + "</cSit><xNome>FAZENDAS REUNIDAS RIO NEGRO S/A</xNome></infCad></infCons></retConsCad>";
}

class CadastroDoPecuarista : public FaturamentoDetalhe {
protected:
    void SetUp() override {
        base.exec(QStringLiteral("update orbex_nfe.parametros set edoc_host = '%1', edoc_porta = %2")
                      .arg(QString::fromStdString(manager.host()))
                      .arg(manager.port()));
        FaturamentoDetalhe::SetUp();
    }
    void responde(const std::string& corpo, int status = 200) {
        testsupport::ScriptedReply reply;
        reply.status = status;
        reply.body = corpo;
        reply.contentType = "application/xml";
        manager.setDefaultReply(reply);
    }
    testsupport::FakeHttpServer manager;
};

TEST_F(CadastroDoPecuarista, NovoAcertoDePessoaJuridicaSoComCNPJAtivo) {
    const QString cnpj = base.scalar(QStringLiteral("select regexp_replace(cpf_cnpj, '[^0-9]', '', 'g') from "
                                                    "orbex_ven.entidade where id_entidade = 232")).toString();
    struct Caso {
        const char* nome;
        std::string resposta;
        int status;
        const char* mensagem;
    };
    const Caso casos[] = {
        // Active: the checks go on, to the farmer who is no supplier.
        {"ativo", retornoCadastro("1"), 200, "É necessário cadastrar o Pecuarista como Fornecedor! "},
        {"inativo", retornoCadastro("0"), 200,
         "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."},
        {"sem resposta", "erro interno", 500,
         "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente "
         "novamente mais tarde."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        base.exec(QStringLiteral("delete from orbex.cache_cadastro"));
        responde(caso.resposta, caso.status);
        seam.messages.clear();
        const size_t antes = manager.requests().size();
        abreDetalhe(24548, [&](TF_FaturamentoDetalhe& d) { d.SpeedButton4->Click(); });
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, QString::fromUtf8(caso.mensagem));
        ASSERT_EQ(manager.requests().size(), antes + 1);
        EXPECT_NE(manager.requests().back().target.find(cnpj.toStdString()), std::string::npos)
            << manager.requests().back().target;
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24548")), 0);
}

TEST_F(CadastroDoPecuarista, PessoaFisicaNuncaEConsultada) {
    responde(retornoCadastro("0"));
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        // The settlement detail opens; its own checks are not this test's.
        seam.OnShowModal([](QWidget& form) {
            dynamic_cast<ui::TForm&>(form).OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
        d.SpeedButton4->Click();
    });
    EXPECT_TRUE(manager.requests().empty());
    EXPECT_EQ(seam.Texts(), QStringList());
    // Altering a company farmer's settlement asks nothing either.
    abreDetalhe(24544, [&](TF_FaturamentoDetalhe& d) { d.SpeedButton5->Click(); }, 1);
    EXPECT_TRUE(manager.requests().empty());
}

}  // namespace

namespace {

TEST_F(FaturamentoDetalhe, NovoAcertoRecebeOsPadroesEGravaPeloObjetoDeAtualizacao) {
    base.exec(QStringLiteral("update orbex_pec.parametros set data_entrada_inferior_saida = 1"));
    qint64 novo = 0;
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        d.cxDateEdit1->SetDate(QDate(2026, 3, 2));
        d.cxDateEdit1Exit(d.cxDateEdit1);
        d.CheckBox1->SetChecked(true);
        d.Q_Acerto.Insert();
        novo = d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
        EXPECT_GT(novo, 0);
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).AsInteger(), 24547);
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("DATA")).AsDateTime().date(), QDate(2026, 3, 2));
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime().date(), QDate(2026, 3, 1));
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("USUARIO")).AsString(), "OPERADOR");
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("SITUACAO_ACERTO")).AsString(), "C");
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("VALOR_INCENTIVO")).AsFloat(), 0);
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat(), 0);
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).AsString(), "AB");
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger(), 1);
        d.Q_Acerto.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
            .SetValue(d.Principal().MainTable.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
        d.Q_Acerto.Post();
        db::Data_Base().StartTransaction();
        d.Q_Acerto.ApplyUpdates();
        db::Data_Base().Commit();
        d.Q_Acerto.CommitUpdates();
        // Altered: the values and the category go back by the update object.
        d.Q_Acerto.Edit();
        d.Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(1234.56);
        d.Q_Acerto.FieldByName(QStringLiteral("SEQ_CATEGORIA_ENTRADA_ACERTO")).SetAsInteger(5);
        d.Q_Acerto.FieldByName(QStringLiteral("VALOR_INCENTIVO")).Clear();
        d.Q_Acerto.Post();
        d.Q_Acerto.ApplyUpdates();
        d.Q_Acerto.CommitUpdates();
    });
    EXPECT_EQ(base.scalar(QStringLiteral("select valor_bruto::text || '|' || sequencial_categoria_entrada || '|' || "
                                         "valor_incentivo || '|' || acerto_pessoa_juridica || '|' || situacao_acerto "
                                         "from orbex_pec.acerto where id_acerto = %1").arg(novo)).toString(),
              "1234.56|5|0.00|1|C");
}

TEST_F(FaturamentoDetalhe, AliquotaEDestaqueDoFunruralDoPecuarista) {
    // 24549's farmer is a natural person; company 1 charges 1.5 % of
    // natural persons and 2.05 % of companies, and highlights the Funrural (1).
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        const QString farmer = QStringLiteral("update orbex_pec.pecuarista set %1 where id_entidade = "
                                              "(select id_entidade_proprietario from orbex_pec.ordem_compra_gado "
                                              "where id_ordem_compra_gado = 24549)");
        EXPECT_DOUBLE_EQ(d.BuscaAliquotaFunrural(), 1.5);
        base.exec(farmer.arg(QStringLiteral("incidencia_funrural = 'F', aliquota_funrural = 0.2")));
        EXPECT_DOUBLE_EQ(d.BuscaAliquotaFunrural(), 0.2);
        base.exec(farmer.arg(QStringLiteral("incidencia_funrural = 'F', aliquota_funrural = null")));
        EXPECT_DOUBLE_EQ(d.BuscaAliquotaFunrural(), 0);

        EXPECT_EQ(d.VerificaDestacaFunrural(), 1);
        base.exec(QStringLiteral("update orbex_pec.parametros set destaca_funrural_nota = 0"));
        d.Q_Parametros.Close();
        d.Q_Parametros.Open();
        base.exec(farmer.arg(QStringLiteral("destaca_funrural = 2")));
        EXPECT_EQ(d.VerificaDestacaFunrural(), 2);
        base.exec(farmer.arg(QStringLiteral("destaca_funrural = null")));
        EXPECT_EQ(d.VerificaDestacaFunrural(), 0);

        EXPECT_DOUBLE_EQ(d.ContabilizaCategoria(), 1);  // category 1 is booked
        d.edtCategoriaEntrada->SetValue(2);
        EXPECT_DOUBLE_EQ(d.ContabilizaCategoria(), 0);
    });
}

}  // namespace

namespace {

// The seven sources of the invoice list on settlement 40046 (no invoice lines) and
// on 40041 (its invoice line, with a complement).
TEST_F(FaturamentoDetalhe, ListaDeNotasDeCadaOrigemComSituacaoECor) {
    // Rows written whole, as a plant older than the NF-e left them: the database's own
    // line 'F' and typed NF-e of a newly linked invoice would add sources.
    base.exec(QStringLiteral(
        "set session_replication_role = replica;"
        "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, forma_emissao) values "
        "  (990001, 1, 'R', 0, 1), (990002, 1, 'R', 0, 1), (990003, 1, 'G', 0, 1);"
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
        "  situacao, origem, acerto_pessoa_juridica, sequencial_categoria_entrada, valor_total) values "
        "  (990010, 1, 91010, '1', 'NFE', 'F', 'F', 0, 1, 100),"
        "  (990011, 1, 91011, '1', 'NFE', 'R', 'D', 0, 3, 200),"
        "  (990012, 1, 91012, '1', 'NFE', 'C', 'F', 0, 1, 300);"
        "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, situacao, "
        "  id_nota_fiscal, sequencial_categoria_pedido, valor_total) values "
        "  (990020, 1, 92020, '1', 'NFE', 'I', 990001, 90, 400),"
        "  (990021, 1, 92021, '1', 'NFE', 'C', 990002, 90, 500);"
        "update orbex_pec.acerto set sequencial_nota_entrada = 990010, seq_nota_entrada_devolucao = 990011, "
        "  seq_nota_saida_devolucao = 990020 where id_acerto = 40046;"
        "insert into orbex_pec.acerto_nota_cancelada (id_acerto, sequencial_nota_saida) values (40046, 990021);"
        "insert into orbex_pec.acerto_nota_cancelada (id_acerto, sequencial_nota_entrada) values (40046, 990012);"
        // 40041's invoice has a complement, denied by the tax authority.
        "update orbex_mat.nota_entrada set nota_complemento = 1 where sequencial_nota_entrada = "
        "  (select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041);"
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
        "  situacao, origem, id_nota_fiscal, nota_complemento, serie_complemento, valor_total) "
        "  select 990030, 1, 93030, '1', 'NFE', 'F', 'F', 990003, nota_entrada, serie, 50 from orbex_mat.nota_entrada "
        "   where sequencial_nota_entrada = (select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041);"
        "set session_replication_role = origin"));

    struct Linha {
        const char* nota;
        const char* emitente;
        const char* tipo;
        const char* tipoNota;
        const char* situacaoTexto;
        const char* situacao;
        ui::TColor cor;
    };
    auto confere = [](TF_FaturamentoDetalhe& d, const std::vector<Linha>& linhas) {
        ASSERT_EQ(d.Q_ExibeNF.RecordCount(), static_cast<int>(linhas.size()));
        for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
            const Linha& l = linhas[static_cast<size_t>(i)];
            SCOPED_TRACE(l.nota);
            ui::TDBGrid* g = d.DBGridDevolucoes;
            EXPECT_EQ(celula(g, i, QStringLiteral("NOTA")), QString::fromLatin1(l.nota));
            EXPECT_EQ(celula(g, i, QStringLiteral("EMITENTE")), QString::fromUtf8(l.emitente));
            EXPECT_EQ(celula(g, i, QStringLiteral("ENTRADASAIDA")), QString::fromLatin1(l.tipo));
            EXPECT_EQ(celula(g, i, QStringLiteral("DESC_SITUCAO")), QString::fromUtf8(l.situacaoTexto));
            EXPECT_EQ(d.Q_ExibeNF.RowValue(i, d.Q_ExibeNF.FieldByName(QStringLiteral("TIPO_NOTA")).Index()).toString(),
                      QString::fromLatin1(l.tipoNota));
            EXPECT_EQ(d.Q_ExibeNF.RowValue(i, d.Q_ExibeNF.FieldByName(QStringLiteral("SITUACAO")).Index()).toString(),
                      QString::fromLatin1(l.situacao));
            EXPECT_EQ(g->CellStyle(i, 0).FontColor, l.cor);
        }
    };
    const ui::TColor denegada = 8388736;
    abreDetalhe(24553, [&](TF_FaturamentoDetalhe& d) {
        confere(d, {
                       // the outgoing return invoice, its NF-e rejected: not issued
                       {"92020", "Próprio", "S", "D", "Rejeitada", "R", ui::clBlack},
                       // an outgoing invoice kept as cancelled
                       {"92021", "Próprio", "S", "D", "Rejeitada", "X", ui::clBlack},
                       // the incoming return invoice, denied, without NF-e
                       {"91011", "Próprio", "E", "D", "Denegada", "G", denegada},
                       // the settlement's own invoice (no invoice lines), issued without NF-e
                       {"91010", "Próprio", "E", "F", "Emitida", "A", ui::clGreen},
                       // an incoming invoice kept as cancelled
                       {"91012", "Próprio", "E", "F", "Cancelada", "X", ui::clBlack},
                   });
    });
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        const QString numero = base.scalar(QStringLiteral("select nota_entrada::text from orbex_mat.nota_entrada where "
                                                          "sequencial_nota_entrada = (select sequencial_nota_entrada from "
                                                          "orbex_pec.acerto where id_acerto = 40041)")).toString();
        const std::string n = numero.toStdString();
        confere(d, {
                       {n.c_str(), "Próprio", "E", "F", "Em Digitação", "D", ui::clBlack},
                       {"93030", "Próprio", "E", "C", "Denegada", "G", denegada},
                   });
    });
}

TEST_F(FaturamentoDetalhe, NumeroDoDocumentoComAMascaraDoPais5860) {
    base.exec(QStringLiteral("update orbex.config_orbex set codigo_pais_empresa = 5860;"
                             "update orbex_mat.nota_entrada_parametros set mascara_numero_documento = '000000000'"));
    abreDetalhe(24550, [&](TF_FaturamentoDetalhe& d) {
        const QString numero = d.Q_ExibeNF.FieldByName(QStringLiteral("NOTA")).AsString();
        EXPECT_EQ(d.DBGridDevolucoes->CellText(0, d.DBGridDevolucoes->ColumnByField(QStringLiteral("NOTA"))->Index()),
                  numero.rightJustified(9, QLatin1Char('0')));
        EXPECT_EQ(d.Q_ExibeNF.FieldByName(QStringLiteral("NOTA")).EditMask, "000000000");
    });
}

}  // namespace

namespace {

TEST_F(FaturamentoDetalhe, PesquisaDaCategoriaOfereceSoAsQueImprimemNota) {
    QStringList oferecidas;
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        seam.OnShowModal([&](QWidget& dialogo) {
            EXPECT_EQ(&dialogo, F_PesquisaGlobal5);
            for (int linha = 0; linha < F_PesquisaGlobal5->Query.RecordCount(); ++linha)
                oferecidas << F_PesquisaGlobal5->Query.RowValue(linha, 1).toString();
            F_PesquisaGlobal5->Query.Locate(QStringLiteral("Código"), 5);
            return int(ui::mrOk);
        });
        d.spbCategoriaEntrada->Click();
        EXPECT_EQ(d.edtCategoriaEntrada->Value(), 5);
        EXPECT_EQ(d.lblDescricaoCategoria->Caption(), "COMPRA DE GADO - ACERTO EM CONTA CORRENTE");
        EXPECT_EQ(d.DBLKPgtoSEFAZ->KeyValue().toString(), "99");
        // A search left without a choice keeps the category.
        seam.OnShowModal([](QWidget&) { return int(ui::mrCancel); });
        d.spbCategoriaEntrada->Click();
        EXPECT_EQ(d.edtCategoriaEntrada->Value(), 5);
    });
    EXPECT_THAT(oferecidas, testing::UnorderedElementsAre("COMPRA DE GADO PARA ABATE",
                                                          "COMPRA DE GADO - ACERTO EM CONTA CORRENTE"));
}

}  // namespace
