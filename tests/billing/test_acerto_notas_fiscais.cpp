// The invoice lines and producer invoices of a settlement, driven through the screens
// as the host opens them: DBSync, Ex_F_Faturamento, "&Detalhe" on the order, a new
// legal-entity settlement in the billing detail ("Pessoa Jurídica" checked), its one
// batch through the batch search, then the invoice-line dialog.
//
// Fixture: demo order 27001 (company 1, Agropecuária Boa Vista Ltda, Fazenda Boa Vista
// in MS) has one batch, BOI 10 heads 3000 kg at 300.00/@ = 60000.00 gross; company 1
// does not highlight the Funrural on the invoice (DESTACA_FUNRURAL_NOTA 1), so the
// ceiling of the lines is the gross value 60000.00. Its producer invoices: 27001, NF-e
// 5101 series 1 of 40000.00 whose key carries the company's CNPJ; 27002, producer's
// invoice 5102 series U of 15000.00. Order 27002 (Fazendas Reunidas Rio Negro S/A)
// has an NF-e producer invoice (27003) whose key carries another CNPJ.

#include <QApplication>
#include <QRadioButton>

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/billing/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "src/billing/U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/frame/PrintQt.h"
#include "tests/support/TestDatabase.h"

namespace {

using PgConn = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Dialogo = TF_ItemFaturamentoDetalheNotasFiscais;

void hostExecNotas(PGconn* conn, const char* sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(conn, sql), &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(conn));
}

PgConn conectaComoHostNotas(const testsupport::TestDatabase& base) {
    const QByteArray conninfo = base.libpqConnInfo();
    PgConn conn(PQconnectdb(conninfo.constData()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn.get()));
    hostExecNotas(conn.get(), "SET ROLE orbex_user");
    hostExecNotas(conn.get(), "call orbex.set_nls_parameters()");
    hostExecNotas(conn.get(), "call orbex.pkg_orbex__set_empresa(1)");
    return conn;
}

class NotasDoAcerto : public ::testing::Test {
protected:
    void SetUp() override {
        // The company farmers' registrations were looked up today: active.
        base.exec(QStringLiteral(
            "insert into orbex.cache_cadastro (cnpj, uf, xml, data)"
            " select e.cpf_cnpj, 'MS', '<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrência"
            "</xMotivo><infCad><cSit>1</cSit></infCad></infCons></retConsCad>', sysdate()"
            "   from orbex_ven.entidade e where e.id_entidade in (231, 232)"));
        faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
        faturamento::Ex_F_Faturamento(false);
        ASSERT_NE(F_FaturamentoEntrada, nullptr);
    }
    void TearDown() override {
        faturamento::LibExit();
        faturamento::FinalizaModulo();
    }

    // The next search dialog picks the row whose `coluna` is `valor`.
    void escolhe(const QString& coluna, const QVariant& valor) {
        seam.OnShowModal([this, coluna, valor](QWidget& dialogo) {
            EXPECT_EQ(&dialogo, F_PesquisaGlobal5);
            EXPECT_TRUE(F_PesquisaGlobal5->Query.Locate(coluna, valor)) << coluna.toStdString();
            return int(ui::mrOk);
        });
    }

    // A new legal-entity settlement of `ordem` with its one batch; `passos` drive the
    // settlement detail while it is shown.
    void novoAcertoPJ(qint64 ordem, const std::function<void(TF_ItemFaturamentoDetalhe&)>& passos) {
        TF_FaturamentoEntrada* janela = F_FaturamentoEntrada;
        janela->Pesquisa()->AdrockDateTimeEdit1->SetDate(QDate::currentDate().addDays(-45));
        janela->Pesquisa()->SpeedButton1->Click();
        ASSERT_TRUE(janela->MainTable.Locate(QStringLiteral("Número Ordem Compra"), ordem)) << ordem;
        bool mostrado = false;
        seam.OnShowModal([&](QWidget& form) {
            auto& detalhe = dynamic_cast<TF_FaturamentoDetalhe&>(form);
            detalhe.CheckBox1->SetChecked(true);
            seam.OnShowModal([&](QWidget& item) {
                mostrado = true;
                auto& acerto = dynamic_cast<TF_ItemFaturamentoDetalhe&>(item);
                escolhe(QStringLiteral("Lote"), ordem);
                acerto.SpeedButton4->Click();
                EXPECT_EQ(acerto.Q_LotesAbatidos.RecordCount(), 1);
                passos(acerto);
                acerto.OnCloseQuery = nullptr;
                return int(ui::mrCancel);
            });
            detalhe.SpeedButton4->Click();
            detalhe.OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
        janela->B_Altera->Click();
        EXPECT_TRUE(mostrado) << seam.Texts().join(QLatin1Char('|')).toStdString() << " forms: "
                             << QStringList(seam.shownForms.begin(), seam.shownForms.end()).join(QLatin1Char('|')).toStdString();
    }

    // The invoice-line dialog opened by "Inclui NF PJ / NFe"; `passos` fill it.
    void incluiLinha(TF_ItemFaturamentoDetalhe& acerto, const std::function<void(Dialogo&)>& passos) {
        bool aberto = false;
        seam.OnShowModal([&](QWidget& form) {
            aberto = true;
            passos(dynamic_cast<Dialogo&>(form));
            return int(ui::mrCancel);
        });
        acerto.SpeedButton17->Click();
        EXPECT_TRUE(aberto);
    }

    static void tipo(Dialogo& d, int indice) { d.cxDBRadioTipoNota->findChildren<QRadioButton*>().at(indice)->click(); }
    static db::Field& campo(Dialogo& d, const char* nome) {
        return d.Detalhe().Q_AcertoNotaFiscal.FieldByName(QString::fromLatin1(nome));
    }

    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    QString linhas(qint64 ordem) const {
        return valor(QStringLiteral("select string_agg(anf.tipo_nota || ' ' || anf.numero_nota || '/' || anf.serie || ' ' ||"
                                    " anf.especie || ' ' || anf.valor || ' ' || nf.situacao, ', ' order by anf.id_acerto_nota_fiscal)"
                                    " from orbex_pec.acerto_nota_fiscal anf join orbex_pec.acerto a on a.id_acerto = anf.id_acerto"
                                    " join orbex_mat.nota_entrada ne on ne.sequencial_nota_entrada = anf.sequencial_nota_entrada"
                                    " join orbex_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal"
                                    " where a.id_ordem_compra_gado = %1")
                         .arg(ordem))
            .toString();
    }

    testsupport::TestDatabase base{testsupport::TestDatabase::Template::Demo};
    PgConn host = conectaComoHostNotas(base);
    ui::ScriptedSeam seam;
};

TEST_F(NotasDoAcerto, TerceiroDaNFeDoProdutorGeraANotaDeEntradaDigitada) {
    const QString chave =
        valor(QStringLiteral("select chave_acesso from orbex_pec.nota_fiscal_produtor where id_nota_fiscal_produtor = 27001")).toString();
    ASSERT_EQ(chave.size(), 44);
    novoAcertoPJ(27001, [&](TF_ItemFaturamentoDetalhe& acerto) {
        base.exec(QStringLiteral("delete from orbex_pec.log_chamada_pacote"));
        incluiLinha(acerto, [&](Dialogo& d) {
            EXPECT_EQ(campo(d, "TIPO_NOTA").AsString(), "J");
            EXPECT_TRUE(d.b_NumeroNota->Visible());
            EXPECT_FALSE(d.pnlChaveAcesso->Visible());
            EXPECT_FALSE(d.GroupBoxEspecies->Visible());
            escolhe(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"), 27001);
            d.b_NumeroNota->Click();
            // The producer invoice's values, model 55: its key shows and is copied.
            EXPECT_EQ(campo(d, "NUMERO_NOTA").AsInteger(), 5101);
            EXPECT_EQ(campo(d, "SERIE").AsString(), "1");
            EXPECT_EQ(campo(d, "VALOR").AsFloat(), 40000.00);
            EXPECT_EQ(campo(d, "MODELO_DOCUMENTO_FISCAL").AsInteger(), 5);
            EXPECT_EQ(campo(d, "ESPECIE").AsString(), "NFe");
            EXPECT_EQ(campo(d, "CHAVE_ACESSO").AsString(), chave);
            EXPECT_TRUE(d.pnlChaveAcesso->Visible());
            d.B_Grava->Click();
        });
        EXPECT_EQ(seam.Texts(), QStringList());
        ASSERT_EQ(acerto.Q_AcertoNotaFiscal.RecordCount(), 1);
        EXPECT_EQ(acerto.Q_AcertoNotaFiscal.FieldByName(QStringLiteral("SITUACAO")).AsString(), "Digitação");
        EXPECT_EQ(acerto.Q_AcertoNotaFiscal.FieldByName(QStringLiteral("TIPO_NOTA_DESCRICAO")).AsString(), "Terceiro");
    });
    EXPECT_EQ(linhas(27001), "J 5101/1 NFe 40000.00 D");
    // The farmer's NF-e: emitted by a third party, with its key.
    EXPECT_EQ(valor(QStringLiteral("select nf.emitente || ' ' || nf.chave_acesso from orbex_pec.acerto_nota_fiscal anf"
                                   " join orbex_mat.nota_entrada ne on ne.sequencial_nota_entrada = anf.sequencial_nota_entrada"
                                   " join orbex_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal"
                                   " where anf.id_nota_fiscal_produtor = 27001"))
                  .toString(),
              QStringLiteral("1 ") + chave);
    EXPECT_EQ(valor(QStringLiteral("select modelo_documento_fiscal || ' ' || especie || ' ' || chave_acesso"
                                   " from orbex_pec.nota_fiscal_produtor where id_nota_fiscal_produtor = 27001"))
                  .toString(),
              QStringLiteral("5 NFe ") + chave);
    EXPECT_EQ(valor(QStringLiteral("select string_agg(rotina, ',' order by id_log_chamada_pacote) from orbex_pec.log_chamada_pacote"))
                  .toString(),
              "desfazer_fundepec,desfazer_fundesa,desfazer_fundeinfra,gera_acerto_nota_fiscal,rateio_funrural_tributacao,"
              "calcular_fundepec,calcular_fundeinfra,calcular_fundesa");
}

}  // namespace
