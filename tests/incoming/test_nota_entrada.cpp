// The incoming invoice list and its editors on the demo plant (db/demo/50_notas_entrada.sql),
// driven headless through the scripted seam.
//
// Company 1 (MS) numbers its invoices itself (CONTROLA_NUMERACAO_NOTA 1); the demo has
// it issue NF-e in homologation (50_faturamento_detalhe.sql), these roads run without
// NF-e unless a test turns it on.
// Service invoices: 90001 (supplier 39001, MS, diesel in litres), 90002 (39002, SP,
// packaging in KG and units, carrier 1, IPI), 90003 (39003 abroad, state "EX"), 90004
// cancelled, 90005 denied; 90006 is company 2's. The settlement invoices of
// 40_faturamento.sql carry species lines. Supplier 39005's entity is deactivated;
// category 7 is deactivated; accounts 4901 (inactive) and 4902 (not financial).

#include <QApplication>
#include <QDate>

#include <functional>
#include <thread>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/billing/AcertoDevolucoesRegras.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/NumeracaoNota.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/incoming/U_NotaEntrada.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"
#include "src/incoming/U_NotaEntradaDetalheItem.h"
#include "src/incoming/U_NotaEntradaDetalheItemEspecie.h"
#include "src/incoming/U_NotaEntradaDetalheOutraTributacao.h"
#include "src/incoming/U_NotaEntradaDetalheTributacao.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::TestDatabase;

// A statement of the other workstation's session.
void executaEm(db::Database& base, const QString& sql) {
    db::Query q(base);
    q.SQL = {sql};
    q.ExecSQL();
}

class NotaEntrada : public ::testing::Test {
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

    // The list's rows, as keys in the list's order.
    std::vector<qint64> notas() const {
        std::vector<qint64> chaves;
        db::Query& q = lista->MainTable;
        const int coluna = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Index();
        for (int linha = 0; linha < q.RecordCount(); ++linha) chaves.push_back(q.RowValue(linha, coluna).toLongLong());
        return chaves;
    }
    qint64 conta(const QString& sql) const { return banco.scalar(sql).toLongLong(); }
    double valor(const QString& sql) const { return banco.scalar(sql).toDouble(); }
    void modo(ui::TRadioButton* radio) {
        radio->SetChecked(true);
        radio->Click();
    }
    // The editor shown by the next opening, driven by `passos`.
    void noDetalhe(std::function<void(TF_NotaEntradaDetalhe&)> passos) {
        seam.OnShowModal([passos](QWidget& janela) {
            passos(dynamic_cast<TF_NotaEntradaDetalhe&>(janela));
            return static_cast<int>(ui::mrNone);
        });
    }
    template <class Editor>
    void noEditor(std::function<void(Editor&)> passos) {
        seam.OnShowModal([passos](QWidget& janela) {
            passos(dynamic_cast<Editor&>(janela));
            return static_cast<int>(ui::mrNone);
        });
    }
    db::Field& nota(const char* campo) const { return lista->MainTable.FieldByName(QString::fromLatin1(campo)); }
    // The next number of company 1's own numbering, from the fixture's rows.
    qint64 proximoNumero() const {
        return conta(QStringLiteral(
            "select coalesce(max(n), 0) + 1 from (select nota_saida n from orbex_mat.nota_saida where codigo_empresa = 1"
            " and serie = '1' and upper(especie) = 'NFE' union all select nota_entrada from orbex_mat.nota_entrada where codigo_empresa = 1 and"
            " origem in ('F','D') and serie = '1' and upper(especie) = 'NFE') x"));
    }

    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_NotaEntrada* lista = nullptr;
};

TEST_F(NotaEntrada, ListsEachModeOfTheChosenCompanyWithItsColour) {
    EXPECT_EQ(lista->Caption(), QStringLiteral("Nota Fiscal de Entrada"));
    EXPECT_TRUE(lista->RadioButton1->Checked());
    EXPECT_THAT(notas(), ElementsAre(90003, 90002, 90001));
    EXPECT_TRUE(lista->B_Novo->Enabled());
    EXPECT_TRUE(lista->SpeedButton2->Enabled());
    EXPECT_EQ(lista->DBGrid1->CellStyle(0, 0).FontColor, ui::clGreen);

    modo(lista->RadioButton2);
    const qint64 automaticas = conta(QStringLiteral(
        "select count(*) from orbex_mat.nota_entrada n where codigo_empresa = 1 and situacao not in ('C','R') and exists"
        " (select 1 from orbex_pec.item_especie_nota i where i.sequencial_nota_entrada = n.sequencial_nota_entrada)"));
    EXPECT_GT(automaticas, 0);
    EXPECT_EQ(static_cast<qint64>(notas().size()), automaticas);
    EXPECT_FALSE(lista->B_Novo->Enabled());
    EXPECT_EQ(lista->DBGrid1->CellStyle(0, 0).FontColor, ui::clBlue);

    modo(lista->RadioButton3);
    EXPECT_THAT(notas(), Contains(90004));
    EXPECT_EQ(static_cast<qint64>(notas().size()),
              conta(QStringLiteral("select count(*) from orbex_mat.nota_entrada where codigo_empresa = 1 and situacao = 'C'")));
    EXPECT_EQ(lista->DBGrid1->CellStyle(0, 0).FontColor, ui::clRed);
    EXPECT_FALSE(lista->SpeedButton2->Enabled());

    modo(lista->RbDenegadas);
    EXPECT_THAT(notas(), ElementsAre(90005));
    EXPECT_EQ(lista->DBGrid1->CellStyle(0, 0).FontColor, static_cast<ui::TColor>(10853917));
    EXPECT_TRUE(lista->B_Novo->Enabled());

    // Company 2 lists its own service invoice only.
    modo(lista->RadioButton1);
    lista->DBLookupComboBox1->SetKeyValue(2);
    lista->DBLookupComboBox1CloseUp(lista->DBLookupComboBox1);
    EXPECT_THAT(notas(), ElementsAre(90006));
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(NotaEntrada, OpeningWithoutIcmsGroupWarnsAndStillLists) {
    banco.exec(QStringLiteral("update orbex_pec.parametros set sequencial_grupo_icms = null where codigo_empresa = 1"));
    lista->Free();
    lista = ui::Create<TF_NotaEntrada>(nullptr);
    lista->Show();
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text,
              QStringLiteral("Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a "
                             "Empresa1.\nPara continuar faça a parametrização necessária."));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Atenção"));
    EXPECT_THAT(notas(), ElementsAre(90003, 90002, 90001));
}

// The whole road of a service invoice: defaults, number, supplier and category, a line
// in KG and one in units, a hand-typed ICMS line and other taxes, save with the tax
// generation, reopen.
TEST_F(NotaEntrada, ServiceInvoiceIsCreatedWithLinesAndTaxes) {
    const qint64 numero = proximoNumero();
    qint64 chave = 0;
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        // Defaults of the list and of the editor's opening.
        EXPECT_EQ(nota("ESPECIE").AsString(), QStringLiteral("NFE"));
        EXPECT_EQ(nota("SERIE").AsString(), QStringLiteral("1"));
        EXPECT_EQ(nota("NOTA_ENTRADA").AsInteger(), numero);
        EXPECT_EQ(nota("DATA_EMISSAO").AsDate(), QDate::currentDate());
        EXPECT_EQ(nota("DATA_ENTRADA").AsDate(), QDate::currentDate());
        EXPECT_EQ(nota("ORIGEM").AsString(), QStringLiteral("F"));
        EXPECT_EQ(nota("CONFERIDA").AsString(), QStringLiteral("N"));
        EXPECT_EQ(nota("CODIGO_INDICE").AsInteger(), 1);
        EXPECT_EQ(nota("TIPO_FRETE").AsString(), QStringLiteral("F"));
        EXPECT_EQ(nota("SEQUENCIAL_CATEGORIA_ENTRADA").AsInteger(), 1);
        EXPECT_EQ(nota("IMPRESSAO_BASE_ICMS").AsInteger(), 0);
        EXPECT_EQ(nota("OBSERVACOES_ADICIONAIS").AsString(), QStringLiteral("Documento emitido pelo Frigorífico Modelo."));
        chave = nota("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
        // The plant numbers it: number, species and series are locked.
        EXPECT_FALSE(d.DBEdit25->Enabled());
        EXPECT_FALSE(d.DBEdit3->Enabled());
        EXPECT_TRUE(d.TabSheet2->TabVisible());
        EXPECT_FALSE(d.TabSheet5->TabVisible());
        EXPECT_FALSE(d.TabSheet6->TabVisible());
        EXPECT_TRUE(d.TabSheet3->TabVisible());
        EXPECT_TRUE(d.DBEdit2->Enabled());
        EXPECT_EQ(d.GroupBox1->Caption(), QStringLiteral("Observação Corpo"));

        nota("CODIGO_FORNECEDOR").SetAsInteger(39001);
        d.DBEdit1Exit(d.DBEdit1);
        EXPECT_EQ(nota("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("Posto Rodovia Diesel Ltda"));
        EXPECT_EQ(nota("ID_ENTIDADE").AsInteger(), 901);
        nota("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(6);
        d.DBEdit2Exit(d.DBEdit2);
        EXPECT_EQ(nota("NOME_CATEGORIA").AsString(), QStringLiteral("MATERIAL DE CONSUMO"));
        // Without a rural property the invoice's own state picks the ICMS group row.
        nota("UF").SetAsString(QStringLiteral("MS"));

        // A line in KG: valued by its weight.
        noEditor<TF_NotaEntradaDetalheItem>([&](TF_NotaEntradaDetalheItem& item) {
            db::Query& linha = d.Q_ItemNota;
            EXPECT_EQ(linha.FieldByName(QStringLiteral("CODIGO_BASE_CREDITO_PISCOFINS")).AsInteger(), 2);
            EXPECT_EQ(linha.FieldByName(QStringLiteral("CODIGO_TIPO_CREDITO_PISCOFINS")).AsInteger(), 6);
            // The default ICMS situation of the company's group, within the state.
            EXPECT_EQ(linha.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).AsString(), QStringLiteral("090"));
            EXPECT_EQ(item.PageControl4->ActivePage(), item.TabSheet10);
            linha.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("SACO PLÁSTICO 60X90"));
            linha.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(QStringLiteral("KG"));
            item.DBEdit5Exit(item.DBEdit5);
            linha.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(3);
            linha.FieldByName(QStringLiteral("PESO")).SetAsFloat(450.5);
            linha.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(10);
            item.DBEdit3Exit(item.DBEdit3);
            EXPECT_DOUBLE_EQ(linha.FieldByName(QStringLiteral("Valor Total")).AsFloat(), 4505);
            EXPECT_DOUBLE_EQ(linha.FieldByName(QStringLiteral("BASE_CALCULO_PIS")).AsFloat(), 4505);
            linha.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).SetAsString(QStringLiteral("000"));
            item.DBEdit9Exit(item.DBEdit9);
            EXPECT_TRUE(item.DBEdit12->Enabled());
            linha.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).SetAsFloat(12);
            linha.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).SetAsInteger(0);
            item.DBEdit10Exit(item.DBEdit10);
            linha.FieldByName(QStringLiteral("ALIQUOTA_IPI")).SetAsFloat(5);
            item.DBEdit8Exit(item.DBEdit8);
            EXPECT_DOUBLE_EQ(linha.FieldByName(QStringLiteral("VALOR_IPI")).AsFloat(), 225.25);
            linha.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).SetAsInteger(70);
            item.DBEdit51->SetText(QStringLiteral("70"));
            item.DBEdit51Exit(item.DBEdit51);
            EXPECT_FALSE(item.DBEdit53->Enabled());
            linha.FieldByName(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL")).SetAsString(QStringLiteral("39232190"));
            item.DBEdit11Exit(item.DBEdit11);
            item.B_Grava->Click();
        });
        d.SpeedButton13->Click();
        // A line in units: valued by its quantity.
        noEditor<TF_NotaEntradaDetalheItem>([&](TF_NotaEntradaDetalheItem& item) {
            db::Query& linha = d.Q_ItemNota;
            linha.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("FILME STRETCH"));
            linha.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(QStringLiteral("UN"));
            linha.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(3);
            linha.FieldByName(QStringLiteral("PESO")).SetAsFloat(450.5);
            linha.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(10);
            item.DBEdit3Exit(item.DBEdit3);
            EXPECT_DOUBLE_EQ(linha.FieldByName(QStringLiteral("Valor Total")).AsFloat(), 30);
            linha.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).SetAsInteger(49);
            linha.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).SetAsInteger(70);
            item.B_Grava->Click();
        });
        d.SpeedButton13->Click();

        // The header was saved before the first line; lines lock the category.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.item_descricao_nota where sequencial_nota_entrada = %1").arg(chave)), 2);
        EXPECT_FALSE(d.DBEdit2->Enabled());
        EXPECT_DOUBLE_EQ(nota("TOTAL_PRODUTOS").AsFloat(), 4535);
        EXPECT_DOUBLE_EQ(nota("VALOR_TOTAL").AsFloat(), 4535);
        EXPECT_DOUBLE_EQ(nota("PESO_BRUTO").AsFloat(), 901);  // both lines weigh 450.5
        // Every line change regenerated the ICMS/IPI lines.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.tributacao_entrada where sequencial_nota_entrada = %1"
                                       " and origem = 'A'").arg(chave)), 3);

        // An other tax of type 5 keeps its typed value; of type 8 (ISS) it is rate × base.
        noEditor<TF_NotaEntradaDetalheOutraTributacao>([&](TF_NotaEntradaDetalheOutraTributacao& o) {
            db::Query& q = d.Q_Outra_Tributacao;
            q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(5);
            o.DBEdit4Exit(o.DBEdit4);
            EXPECT_TRUE(o.DBEdit3->Enabled());
            EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_IMPOSTO")).AsString(), QStringLiteral("FUNRURAL"));
            q.FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).SetAsFloat(68.02);
            o.B_Grava->Click();
        });
        d.SpeedButton20->Click();
        noEditor<TF_NotaEntradaDetalheOutraTributacao>([&](TF_NotaEntradaDetalheOutraTributacao& o) {
            db::Query& q = d.Q_Outra_Tributacao;
            q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(8);
            o.DBEdit4Exit(o.DBEdit4);
            EXPECT_FALSE(o.DBEdit3->Enabled());
            q.FieldByName(QStringLiteral("BASE_CALCULO")).SetAsFloat(1000);
            q.FieldByName(QStringLiteral("ALIQUOTA")).SetAsFloat(2.5);
            o.DBEdit1Exit(o.DBEdit1);
            EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).AsFloat(), 25);
            o.B_Grava->Click();
        });
        d.SpeedButton20->Click();
        EXPECT_EQ(d.Q_Outra_Tributacao.RecordCount(), 2);

        d.B_Grava->Click();
    });
    lista->B_Novo->Click();
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();

    const QString onde = QStringLiteral(" from orbex_mat.nota_entrada where sequencial_nota_entrada = %1").arg(chave);
    EXPECT_EQ(conta(QStringLiteral("select nota_entrada") + onde), numero);
    EXPECT_EQ(conta(QStringLiteral("select codigo_fornecedor") + onde), 39001);
    EXPECT_EQ(conta(QStringLiteral("select sequencial_categoria_entrada") + onde), 6);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select total_produtos") + onde), 4535);
    // ICMS 12 % over 4505 and 0 over 30, IPI 5 % over 4505, in the company's nature within the state.
    EXPECT_EQ(banco.scalar(QStringLiteral(
                  "select string_agg(codigo_tipo_imposto || '/' || codigo_tipo_tributacao || '/' || codigo_natureza_operacao"
                  " || '/' || base_calculo::numeric(15,2) || '/' || imposto_creditado::numeric(15,2), ' ' order by codigo_tipo_imposto, aliquota)"
                  " from orbex_mat.tributacao_entrada where origem = 'A' and sequencial_nota_entrada = %1").arg(chave)).toString(),
              QStringLiteral("1/3/1101/30.00/0.00 1/1/1101/4505.00/540.60 2/1/1101/4505.00/225.25"));
    EXPECT_EQ(banco.scalar(QStringLiteral("select string_agg(codigo_tipo_imposto || '/' || imposto_creditado::numeric(15,2), ' '"
                                          " order by codigo_tipo_imposto) from orbex_mat.tributacao_entrada"
                                          " where origem = 'M' and sequencial_nota_entrada = %1").arg(chave)).toString(),
              QStringLiteral("5/68.02 8/25.00"));

    // Reopened through the door other screens use.
    lista->AbreNota(static_cast<double>(chave));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        EXPECT_EQ(d.Q_ItemNota.RecordCount(), 2);
        EXPECT_EQ(d.Q_Tributacao.RecordCount(), 3);
        EXPECT_EQ(d.Label28->Caption(), lista->Q_Empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
        EXPECT_FALSE(d.DBEdit2->Enabled());
        EXPECT_EQ(nota("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("Posto Rodovia Diesel Ltda"));
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
}

// ---- Refusals of the header, the lines and the taxes ----------------------------------

TEST_F(NotaEntrada, HeaderRefusalsShowTheirTextAndKeepTheFocus) {
    // The account and cost-object fields are shown only where the plant uses them.
    banco.exec(QStringLiteral("update orbex.config_orbex set utiliza_objeto_custo_entrada = 1"));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        struct Caso {
            const char* campo;
            QVariant valor;
            ui::TDBEdit* edit;
            void (TF_NotaEntradaDetalhe::*saida)(ui::TObject*);
            QString mensagem;
            bool foco;
        };
        const Caso casos[] = {
            {"CODIGO_FORNECEDOR", 39005, d.DBEdit1, &TF_NotaEntradaDetalhe::DBEdit1Exit,
             QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), false},
            {"CODIGO_OBJETO_CUSTO", 90, d.DBEdit12, &TF_NotaEntradaDetalhe::DBEdit12Exit,
             QStringLiteral("Objeto de Custo não esta Ativo!!"), true},
            {"CODIGO_OBJETO_CUSTO", 77, d.DBEdit12, &TF_NotaEntradaDetalhe::DBEdit12Exit,
             QStringLiteral("Objeto de Custo não esta Ativo!!"), true},
            {"CODIGO_EMPENHO", 4901, d.DBEdit11, &TF_NotaEntradaDetalhe::DBEdit11Exit, QStringLiteral("Empenho Desativado!!"), true},
            {"CODIGO_EMPENHO", QVariant(), d.DBEdit11, &TF_NotaEntradaDetalhe::DBEdit11Exit, QStringLiteral("Empenho Desativado!!"), true},
            {"CODIGO_EMPENHO", 4902, d.DBEdit11, &TF_NotaEntradaDetalhe::DBEdit11Exit,
             QStringLiteral("Empenho não ativado para Financeiro!!"), true},
            // The supplier's own invoice 15820 already exists.
            {"NOTA_ENTRADA", 15820, d.DBEdit25, &TF_NotaEntradaDetalhe::DBEdit25Exit,
             QStringLiteral("ATENÇÃO: Esta nota já esta cadastrada no sistema, verifique !!"), false},
        };
        QApplication::setActiveWindow(&d);
        d.PageControl1->SetActivePage(d.TabSheet1);
        nota("CODIGO_FORNECEDOR").SetAsInteger(39001);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.mensagem.toStdString());
            seam.messages.clear();
            if (c.foco) d.SetActiveControl(nullptr);
            const QVariant antes = nota(c.campo).Value();
            nota(c.campo).SetValue(c.valor);
            EXPECT_THROW((d.*c.saida)(c.edit), db::EAbort);
            EXPECT_THAT(seam.Texts(), ElementsAre(c.mensagem));
            if (c.foco) {
                EXPECT_EQ(d.ActiveControl(), c.edit);
            }
            // Back to a value the field accepts, since leaving it checks again.
            const QString campo = QString::fromLatin1(c.campo);
            nota(c.campo).SetValue(campo == QLatin1String("CODIGO_FORNECEDOR")     ? QVariant(39001)
                                   : campo == QLatin1String("CODIGO_EMPENHO")      ? QVariant(4201)
                                   : campo == QLatin1String("CODIGO_OBJETO_CUSTO") ? QVariant(10)
                                                                                   : antes);
        }
        // A typed number already used is refused only while inserting.
        nota("CODIGO_EMPENHO").SetAsInteger(4201);
        nota("CODIGO_OBJETO_CUSTO").Clear();
        d.B_Sair->Click();
    });
    lista->B_Novo->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_entrada where codigo_fornecedor = 39005")), 0);

    // Editing 90001 the same number leaves quietly; its supplier's exit fills the names.
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001));
    seam.messages.clear();
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        d.DBEdit25Exit(d.DBEdit25);
        EXPECT_EQ(nota("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("Posto Rodovia Diesel Ltda"));
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(NotaEntrada, PostRefusesADeactivatedCategoryAndSavesNothing) {
    qint64 chave = 0;
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        chave = nota("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
        nota("CODIGO_FORNECEDOR").SetAsInteger(39001);
        d.DBEdit1Exit(d.DBEdit1);
        nota("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(7);
        EXPECT_THROW(d.B_Grava->Click(), db::EAbort);
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Categoria de Entrada informada não está ativa! ")));
        // The row stays in edit for correction.
        EXPECT_TRUE(lista->MainTable.State() == db::DataSetState::Insert || lista->MainTable.State() == db::DataSetState::Edit);
        d.B_Sair->Click();
    });
    lista->B_Novo->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = %1").arg(chave)), 0);
}

TEST_F(NotaEntrada, LineRefusalsKeepTheLineOutOfTheDatabase) {
    struct Caso {
        const char* nome;
        std::function<void(db::Query&)> preenche;
        QString mensagem;
    };
    const std::vector<Caso> casos{
        {"IpiSemSituacao", [](db::Query& l) { l.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).Clear(); },
         QStringLiteral("Situação Tributária do IPI inválida!")},
        {"IcmsInexistente", [](db::Query& l) { l.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).SetAsString(QStringLiteral("999")); },
         QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!")},
        {"IcmsTributadoSemAliquota", [](db::Query& l) { l.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).SetAsString(QStringLiteral("000")); },
         QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!")},
        {"PisDeSaida", [](db::Query& l) { l.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).SetAsInteger(1); },
         QStringLiteral("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!")},
        {"PisInexistente", [](db::Query& l) { l.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).SetAsInteger(99); },
         QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!")},
        {"PisTributadoSemAliquota", [](db::Query& l) { l.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).SetAsInteger(50); },
         QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!")},
        {"PisTributadoSemValor", [](db::Query& l) {
             l.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).SetAsInteger(50);
             l.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_PIS")).SetAsFloat(1.65);
             l.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_COFINS")).SetAsFloat(7.6);
         },
         QStringLiteral("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!")},
        {"CreditoPresumidoVazio", [](db::Query& l) { l.FieldByName(QStringLiteral("CRED_PRESUMIDO_PISCOFINS")).Clear(); },
         QStringLiteral("É necessário informar o Crédito Presumido Pis/Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ")},
        {"BaseCreditoVazia", [](db::Query& l) { l.FieldByName(QStringLiteral("CODIGO_BASE_CREDITO_PISCOFINS")).Clear(); },
         QStringLiteral("É necessário informar a Base de Crédito no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ")},
    };
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            noEditor<TF_NotaEntradaDetalheItem>([&](TF_NotaEntradaDetalheItem& item) {
                db::Query& l = d.Q_ItemNota;
                l.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("GRAXA"));
                l.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(QStringLiteral("UN"));
                l.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(2);
                l.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(40);
                l.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).SetAsString(QStringLiteral("090"));
                l.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).SetAsInteger(49);
                l.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).SetAsInteger(70);
                c.preenche(l);
                seam.messages.clear();
                EXPECT_THROW(item.B_Grava->Click(), db::EAbort);
                EXPECT_THAT(seam.Texts(), ElementsAre(c.mensagem));
                seam.AnswerMessage(ui::mrNo);
                item.B_Sair->Click();
            });
            d.SpeedButton13->Click();
        }
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.item_descricao_nota where sequencial_nota_entrada = 90001")), 2);
}

TEST_F(NotaEntrada, WithMethodAItemsPostWithoutPisCofins) {
    banco.exec(QStringLiteral("update orbex.config_orbex set metodo_pis_cofins = 'METODO_A'"));
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        noEditor<TF_NotaEntradaDetalheItem>([&](TF_NotaEntradaDetalheItem& item) {
            db::Query& l = d.Q_ItemNota;
            l.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("GRAXA"));
            l.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).SetAsString(QStringLiteral("090"));
            l.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).SetAsInteger(49);
            l.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).SetAsInteger(73);
            for (const char* c : {"CODIGO_BASE_CREDITO_PISCOFINS", "CODIGO_TIPO_CREDITO_PISCOFINS", "BASE_CALCULO_PIS",
                                  "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE",
                                  "CRED_PRESUMIDO_PISCOFINS"})
                l.FieldByName(QString::fromLatin1(c)).Clear();
            item.B_Grava->Click();
        });
        d.SpeedButton13->Click();
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.item_descricao_nota where sequencial_nota_entrada = 90001")), 3);
}

// ---- Cancellation ----------------------------------------------------------------

// Titles of the fixture: 1 the invoice's own title, 2 an advance that pays part of it,
// 3 the own title of another invoice. The payable titles' demo (55_titulos_pagar.sql)
// gives the service invoices titles, an advance and a payment of their own: those
// leave first. Every other title of the demo (the settlements' 80001 on, the loose
// titles 95004 on) and its links stay beside the fixture's, untouched.
void titulos(const TestDatabase& banco) {
    banco.exec(QStringLiteral(
        "delete from orbex_fin.pagamento_titulo where sequencial_titulo_pagar in (select sequencial_titulo_pagar"
        " from orbex_fin.titulo_pagar where sequencial_nota_entrada between 90001 and 90099);"
        "delete from orbex_mat.vencimentos_nota where sequencial_nota_entrada between 90001 and 90099;"
        "delete from orbex_fin.titulo_pagar where sequencial_nota_entrada between 90001 and 90099;"
        "insert into orbex_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
        " sequencial_nota_entrada, numero_titulo, origem, valor) values"
        " (1, 1, 39001, 90001, '15820', 'M', 10000), (2, 1, 39001, 90001, 'AD-7', 'A', 5000),"
        " (3, 1, 39002, 90002, '7731', 'M', 22640.02);"
        "insert into orbex_mat.vencimentos_nota (sequencial_nota_entrada, codigo_fornecedor, sequencial_titulo_pagar, valor_pago)"
        " values (90001, 39001, 2, 5000);"));
}

TEST_F(NotaEntrada, ManualCancellationDeletesOwnTitlesAndUnlinksAdvances) {
    titulos(banco);
    // The demo's titles and links that stay beside the fixture's (those of 1 to 3 aside).
    const QString titulosDoDemo = banco.scalar(QStringLiteral(
        "select string_agg(sequencial_titulo_pagar || ':' || coalesce(sequencial_nota_entrada::text, '-'),"
        " ' ' order by sequencial_titulo_pagar) from orbex_fin.titulo_pagar where sequencial_titulo_pagar > 3")).toString();
    const qint64 vinculosDoDemo = conta(QStringLiteral("select count(*) from orbex_mat.vencimentos_nota where sequencial_titulo_pagar > 3"));
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001));
    lista->DBGrid1->SetCurrentRowSelected(true);
    seam.AnswerMessage(ui::mrYes);
    lista->SpeedButton2->Click();
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Deseja realmente cancelar a(s) nota(s) selecionada(s), e fazer a "
                                                         "exclusão dos títulos relacionados à ela?"),
                                          QStringLiteral("Nota(s) cancelada(s) com sucesso!")));
    EXPECT_EQ(banco.scalar(QStringLiteral("select situacao from orbex_mat.nota_entrada where sequencial_nota_entrada = 90001")).toString(),
              QStringLiteral("C"));
    EXPECT_EQ(banco.scalar(QStringLiteral("select string_agg(sequencial_titulo_pagar || ':' || coalesce(sequencial_nota_entrada::text, '-'),"
                                          " ' ' order by sequencial_titulo_pagar) from orbex_fin.titulo_pagar")).toString(),
              QStringLiteral("2:- 3:90002") + (titulosDoDemo.isEmpty() ? QString() : QStringLiteral(" ") + titulosDoDemo));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.vencimentos_nota")), vinculosDoDemo);
    // The list was searched again: the cancelled invoice left the service mode.
    EXPECT_THAT(notas(), ElementsAre(90003, 90002));
}

TEST_F(NotaEntrada, CancellationRefusals) {
    titulos(banco);
    const qint64 titulosDoDemo = conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_titulo_pagar > 3"));
    banco.exec(QStringLiteral("insert into orbex_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,"
                              " data_pagamento, valor) values (1, 3, current_date, 1000)"));
    // A paid title keeps its invoice.
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90002));
    lista->DBGrid1->SetCurrentRowSelected(true);
    EXPECT_THROW(lista->SpeedButton2->Click(), db::EAbort);
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Não é possível cancelar: há título(s) com pagamento registrado na(s) "
                                                         "nota(s) selecionada(s). Estorne os pagamentos antes de cancelar.")));
    // A selection that mixes a service invoice and one that became a settlement's
    // (its species line arrived after the list was read) is refused as a whole.
    banco.exec(QStringLiteral("delete from orbex_fin.pagamento_titulo where sequencial_pagamento_titulo = 1;"
                              "insert into orbex_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada,"
                              " id_especie_gado, quantidade, valor_unitario, valor_total) values (999001, 90003, 1, 1, 10, 10)"));
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90003));
    lista->DBGrid1->SetCurrentRowSelected(true);
    seam.messages.clear();
    EXPECT_THROW(lista->SpeedButton2->Click(), db::EAbort);
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("A seleção mistura notas de acerto e notas de serviço. Cancele as notas "
                                                         "de acerto e as de serviço separadamente.")));
    // Without a selection: both of the Part's messages, nothing asked.
    lista->DBGrid1->ClearSelection();
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001));
    seam.messages.clear();
    EXPECT_THROW(lista->SpeedButton2->Click(), db::EAbort);
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Nenhuma nota selecionada para cancelar!"),
                                          QStringLiteral("É necessário selecionar a(s) nota(s) que deseja cancelar!")));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_entrada where situacao = 'C' and sequencial_nota_entrada between 90001 and 90099")), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")), titulosDoDemo + 3);
}

TEST_F(NotaEntrada, SettlementInvoicesAreCancelledOneAtATimeThroughThePackage) {
    modo(lista->RadioButton2);
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 500007));
    lista->DBGrid1->SetCurrentRowSelected(true);
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 500014));
    lista->DBGrid1->SetCurrentRowSelected(true);
    seam.AnswerMessage(ui::mrNo);
    lista->SpeedButton2->Click();
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Gerar uma nova nota para reimpressão?"),
                                          QStringLiteral("Somente a nota corrente foi cancelada: as notas de acerto são "
                                                         "canceladas uma de cada vez.")));
    EXPECT_EQ(banco.scalar(QStringLiteral("select string_agg(sequencial_nota_entrada || situacao, ' ' order by sequencial_nota_entrada) from"
                                          " orbex_mat.nota_entrada where sequencial_nota_entrada in (500007, 500014)")).toString(),
              QStringLiteral("500007F 500014C"));
    EXPECT_EQ(conta(QStringLiteral("select cancelado from orbex_pec.acerto where sequencial_nota_entrada = 500014")), 1);

    // Answered Yes, a new invoice for reprinting takes the settlement.
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 500007));
    lista->DBGrid1->ClearSelection();
    seam.messages.clear();
    seam.AnswerMessage(ui::mrYes);
    lista->SpeedButton2->Click();
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Gerar uma nova nota para reimpressão?")));
    const qint64 nova = conta(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto a join orbex_mat.nota_entrada n"
                                             " using (sequencial_nota_entrada) where a.id_ordem_compra_gado ="
                                             " (select id_ordem_compra_gado from orbex_mat.nota_entrada where sequencial_nota_entrada = 500007)"
                                             " and n.situacao = 'F'"));
    EXPECT_GT(nova, 500044);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.item_especie_nota where sequencial_nota_entrada = %1").arg(nova)),
              conta(QStringLiteral("select count(*) from orbex_pec.item_especie_nota where sequencial_nota_entrada = 500007")));
}

// ---- Numbering ------------------------------------------------------------------------

TEST_F(NotaEntrada, NumberTakenMeanwhileIsRefusedAtSave) {
    qint64 numero = 0;
    qint64 chave = 0;
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        numero = nota("NOTA_ENTRADA").AsInteger();
        chave = nota("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
        nota("CODIGO_FORNECEDOR").SetAsInteger(39002);
        d.DBEdit1Exit(d.DBEdit1);
        // Another workstation stores an invoice with the proposed number.
        banco.exec(QStringLiteral(
            "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
            " serie, especie, origem, situacao, sequencial_categoria_entrada, codigo_indice) values"
            " (99999, 1, 39001, %1, '1', 'NFE', 'F', 'F', 1, 1)").arg(numero));
        EXPECT_THROW(d.B_Grava->Click(), db::EAbort);
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Nota de Entrada já Cadastrada!!")));
        d.B_Sair->Click();
    });
    lista->B_Novo->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = %1").arg(chave)), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_entrada where nota_entrada = %1").arg(numero)), 1);
}

// The number check waits for a save of the same range that holds its lock: the
// second workstation stores its invoice and commits while this one is saving.
TEST_F(NotaEntrada, TwoSessionsRacingForOneNumber) {
    auto outra = banco.openSession(QStringLiteral("Outra"));
    qint64 chave = 0;
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        const qint64 numero = nota("NOTA_ENTRADA").AsInteger();
        chave = nota("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
        nota("CODIGO_FORNECEDOR").SetAsInteger(39002);
        d.DBEdit1Exit(d.DBEdit1);
        // The other workstation is in the middle of saving the same number.
        outra->StartTransaction();
        TravaNumeracaoNota(*outra, FaixaNumeracaoNota{1, false, QStringLiteral("1"), QStringLiteral("nfe")});
        executaEm(*outra, QStringLiteral("INSERT INTO orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
                                   " nota_entrada, serie, especie, origem, situacao, sequencial_categoria_entrada, codigo_indice)"
                                   " VALUES (99998, 1, 39001, %1, '1', 'NFE', 'F', 'F', 1, 1)").arg(numero));
        bool esperou = false;
        std::thread commit([&] {
            esperou = banco.waitForLockWait();
            outra->Commit();
        });
        EXPECT_THROW(d.B_Grava->Click(), db::EAbort);
        commit.join();
        EXPECT_TRUE(esperou);
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Nota de Entrada já Cadastrada!!")));
        d.B_Sair->Click();
    });
    lista->B_Novo->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = %1").arg(chave)), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = 99998")), 1);
}

// NF-e in production: a settlement's outgoing return invoice takes the number that the
// editor proposed, on another workstation, while the editor saves. The editor waits for
// the company's numbering lock, then finds the number taken by the outgoing invoice and
// is refused; the number stays on one document.
TEST_F(NotaEntrada, ReturnInvoiceTakingTheProposedNumberInProductionRefusesTheEditor) {
    banco.exec(QStringLiteral("update orbex_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 1 where codigo_empresa = 1"));
    lista->utiliza_nfe = 1;
    lista->tipo_ambiente = 1;
    auto outra = banco.openSession(QStringLiteral("Outra"));
    qint64 numero = 0;
    double daDevolucao = 0;
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        numero = nota("NOTA_ENTRADA").AsInteger();
        nota("CODIGO_FORNECEDOR").SetAsInteger(39002);
        d.DBEdit1Exit(d.DBEdit1);
        // The return invoice of species "NFE" series 2 is numbered and stored, not yet
        // committed, when the editor saves.
        outra->StartTransaction();
        ParametrosNumeracaoSaidaDevolucao p;
        p.empresa = 1;
        p.numeracao = NumeracaoNotaSaidaDevolucao::NFe;
        p.especie = QStringLiteral("NFE");
        p.serie = QStringLiteral("2");
        daDevolucao = ProximoNumeroNotaSaidaDevolucao(*outra, p);
        executaEm(*outra, QStringLiteral("INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie,"
                                   " origem) VALUES (99997, 1, %1, '2', 'NFE', 'M')").arg(static_cast<qint64>(daDevolucao)));
        std::thread commit([&] {
            // Commits once the editor's save waits for the lock.
            banco.waitForLockWait();
            outra->Commit();
        });
        EXPECT_THROW(d.B_Grava->Click(), db::EAbort);
        commit.join();
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Nota de Entrada já Cadastrada!!")));
        d.B_Sair->Click();
    });
    lista->B_Novo->Click();
    EXPECT_EQ(daDevolucao, static_cast<double>(numero));
    EXPECT_EQ(conta(QStringLiteral("select (select count(*) from orbex_mat.nota_entrada where codigo_empresa = 1 and nota_entrada = %1)"
                                   " + (select count(*) from orbex_mat.nota_saida where codigo_empresa = 1 and nota_saida = %1)")
                        .arg(numero)),
              1);
}

TEST_F(NotaEntrada, RenumberingBySpeciesAndSeriesAndBack) {
    banco.exec(QStringLiteral(
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,"
        " especie, origem, situacao, sequencial_categoria_entrada, codigo_indice) values"
        " (99001, 1, 39001, 50, '6', 'NFE', 'E', 'F', 1, 1), (99002, 1, 39001, 999999, '2', 'NFE', 'E', 'F', 1, 1),"
        " (99003, 1, 39001, 41, '2', 'NFE', 'F', 'F', 1, 1)"));
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90002));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        struct Caso { const char* especie; const char* serie; qint64 numero; };
        // Series 6 counts every origin; series 2 only "D" and "F" (the 999999 of origin
        // "E" does not count); back to the invoice's own species and series, its own number.
        const Caso casos[] = {{"NFE", "6", 51}, {"NFE", "2", 42}, {"NF", "2", 1}, {"NFE", "1", 7731}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.serie);
            nota("ESPECIE").SetAsString(QString::fromLatin1(c.especie));
            nota("SERIE").SetAsString(QString::fromLatin1(c.serie));
            d.DBEdit3Exit(d.DBEdit4);
            EXPECT_EQ(nota("NOTA_ENTRADA").AsInteger(), c.numero);
        }
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
}

TEST_F(NotaEntrada, LegalEntityFlagSwitchesBetweenPlantAndSupplierNumbers) {
    const qint64 numero = proximoNumero();
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        d.DBCheckBox5->SetChecked(true);
        nota("ACERTO_PESSOA_JURIDICA").SetAsInteger(1);
        d.DBCheckBox5Click(d.DBCheckBox5);
        EXPECT_TRUE(nota("NOTA_ENTRADA").IsNull());
        EXPECT_TRUE(nota("ESPECIE").IsNull());
        EXPECT_TRUE(nota("SERIE").IsNull());
        EXPECT_TRUE(d.DBEdit25->Enabled());
        d.DBCheckBox5->SetChecked(false);
        nota("ACERTO_PESSOA_JURIDICA").SetAsInteger(0);
        d.DBCheckBox5Click(d.DBCheckBox5);
        EXPECT_EQ(nota("NOTA_ENTRADA").AsInteger(), numero);
        EXPECT_EQ(nota("ESPECIE").AsString(), QStringLiteral("NFE"));
        EXPECT_EQ(nota("SERIE").AsString(), QStringLiteral("1"));
        EXPECT_FALSE(d.DBEdit25->Enabled());
        // Return and condemnation never stay checked together: "Devolução" wins.
        d.DBCheckBox2->SetChecked(true);
        d.DBCheckBox3->SetChecked(true);
        d.DBCheckBox2Click(d.DBCheckBox3);
        EXPECT_TRUE(d.DBCheckBox2->Checked());
        EXPECT_FALSE(d.DBCheckBox3->Checked());
        d.DBCheckBox2->SetChecked(false);
        d.DBCheckBox3->SetChecked(true);
        d.DBCheckBox2Click(d.DBCheckBox3);
        EXPECT_FALSE(d.DBCheckBox2->Checked());
        EXPECT_TRUE(d.DBCheckBox3->Checked());
        d.B_Sair->Click();
    });
    lista->B_Novo->Click();
}

// ---- Settlement invoices and their species lines ----------------------------------------

TEST_F(NotaEntrada, SettlementInvoiceOfAClosedSettlementOpensReadOnly) {
    // Not printed, so only the closed settlement makes it read-only.
    banco.exec(QStringLiteral("update orbex_mat.nota_entrada set uso_interno = null where sequencial_nota_entrada = 500001"));
    modo(lista->RadioButton2);
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 500001));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        EXPECT_TRUE(d.TabSheet5->TabVisible());
        EXPECT_TRUE(d.TabSheet6->TabVisible());
        EXPECT_FALSE(d.TabSheet2->TabVisible());
        EXPECT_FALSE(d.B_Grava->Enabled());
        EXPECT_FALSE(d.SpeedButton6->Enabled());
        EXPECT_FALSE(d.SpeedButton16->Enabled());
        EXPECT_FALSE(d.Adiciona5->Enabled());
        EXPECT_TRUE(d.B_Sair->Enabled());
        EXPECT_FALSE(d.servico_impressa);
        EXPECT_GT(d.Q_ItemEspecieNota.RecordCount(), 0);
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();

    // A printed invoice is read-only in every mode.
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 500002));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        EXPECT_TRUE(d.servico_impressa);
        EXPECT_FALSE(d.B_Grava->Enabled());
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
}

TEST_F(NotaEntrada, SpeciesLineOfAnOpenSettlementInvoice) {
    modo(lista->RadioButton2);
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 500014));
    const qint64 linhas = conta(QStringLiteral("select count(*) from orbex_pec.item_especie_nota where sequencial_nota_entrada = 500014"));
    const double itens = valor(QStringLiteral("select sum(valor_total) from orbex_pec.item_especie_nota where sequencial_nota_entrada = 500014"));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        EXPECT_TRUE(d.B_Grava->Enabled());
        noEditor<TF_NotaEntradaDetalheItemEspecie>([&](TF_NotaEntradaDetalheItemEspecie& e) {
            db::Query& l = d.Q_ItemEspecieNota;
            EXPECT_TRUE(e.SpeedButton2->Enabled());
            EXPECT_FALSE(e.DBEdit5->Enabled());
            l.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsInteger(5);
            e.DBEdit1Exit(e.DBEdit1);
            EXPECT_EQ(l.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("TOURO"));
            EXPECT_EQ(l.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("CB"));
            EXPECT_EQ(l.FieldByName(QStringLiteral("DESC_UNIDADE_MEDIDA")).AsString(), QStringLiteral("CABEÇA"));
            l.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(3);
            l.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(1234.567);
            e.DBEdit2Exit(e.DBEdit2);
            EXPECT_DOUBLE_EQ(l.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 3703.701);
            l.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).SetAsString(QStringLiteral("090"));
            // A situation without tax zeroes the rates, the values and the presumed credit.
            l.FieldByName(QStringLiteral("CRED_PRESUMIDO_PISCOFINS")).SetAsFloat(3);
            l.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).SetAsInteger(70);
            e.dbeSituacaoPis->SetText(QStringLiteral("70"));
            e.dbeSituacaoPisExit(e.dbeSituacaoPis);
            EXPECT_EQ(l.FieldByName(QStringLiteral("CRED_PRESUMIDO_PISCOFINS")).AsFloat(), 0);
            EXPECT_FALSE(e.dbeAliquotaPis->Enabled());
            for (const char* c : {"CODIGO_BASE_CREDITO_PISCOFINS", "CODIGO_TIPO_CREDITO_PISCOFINS", "BASE_CALCULO_PIS"})
                l.FieldByName(QString::fromLatin1(c)).SetAsInteger(2);
            e.B_Grava->Click();
        });
        d.SpeedButton6->Click();
        // The products come from the lines, the total from the settlement's gross value,
        // the accessory expenses from its ICMS of origin; a species invoice weighs nothing.
        EXPECT_NEAR(nota("TOTAL_PRODUTOS").AsFloat(), itens + 3703.701, 1e-6);
        EXPECT_DOUBLE_EQ(nota("VALOR_TOTAL").AsFloat(), 230962.04);
        EXPECT_DOUBLE_EQ(nota("DESPESAS_ACESSORIAS").AsFloat(), 28012.40);
        EXPECT_EQ(nota("PESO_BRUTO").AsFloat(), 0);
        d.B_Grava->Click();
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.item_especie_nota where sequencial_nota_entrada = 500014")), linhas + 1);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor_total from orbex_pec.item_especie_nota where sequencial_nota_entrada = 500014"
                                          " and id_especie_gado = 5")), 3703.701);
}

TEST_F(NotaEntrada, WithNfeTheSpeciesOfAnExistingLineIsLocked) {
    banco.exec(QStringLiteral("update orbex_ven.parametros set utiliza_nfe = 1 where codigo_empresa = 1"));
    modo(lista->RadioButton2);
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 500014));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        EXPECT_TRUE(d.Panel14->Visible());
        EXPECT_EQ(d.GroupBox1->Caption(), QStringLiteral("Reservado ao Fisco"));
        EXPECT_FALSE(d.SpeedButton16->Enabled());
        EXPECT_FALSE(d.SpeedButton19->Enabled());
        noEditor<TF_NotaEntradaDetalheItemEspecie>([&](TF_NotaEntradaDetalheItemEspecie& e) {
            EXPECT_TRUE(e.DBEdit1->ReadOnly());
            EXPECT_TRUE(e.DBEdit3->ReadOnly());
            EXPECT_FALSE(e.SpeedButton2->Enabled());
            int f3 = ui::VK_F3;
            const size_t mostradas = seam.shownForms.size();
            e.DBEdit1->OnKeyDown(e.DBEdit1, f3, {});
            EXPECT_EQ(seam.shownForms.size(), mostradas);
            // Showing ran the IPI rule, which zeroed the empty IPI rate: leave without saving.
            seam.AnswerMessage(ui::mrNo);
            e.B_Sair->Click();
        });
        d.SpeedButton9->Click();
        noEditor<TF_NotaEntradaDetalheItemEspecie>([&](TF_NotaEntradaDetalheItemEspecie& e) {
            EXPECT_FALSE(e.DBEdit1->ReadOnly());
            EXPECT_TRUE(e.SpeedButton2->Enabled());
            seam.AnswerMessage(ui::mrNo);
            e.B_Sair->Click();
        });
        d.SpeedButton6->Click();
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
}

// ---- Taxes ------------------------------------------------------------------------

TEST_F(NotaEntrada, HandTypedIpiLineUnderTheChosenNature) {
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        d.PageControl1->SetActivePage(d.TabSheet3);
        d.PageControl1Change(d.PageControl1);
        // The combo lists the invoice's natures and shows the current line's.
        EXPECT_EQ(d.Edit1->Text(), QStringLiteral("1101"));
        EXPECT_EQ(d.Label19->Caption(), QStringLiteral("Compra p/ industrialização"));
        EXPECT_TRUE(d.SpeedButton17->Enabled());
        noEditor<TF_NotaEntradaDetalheTributacao>([&](TF_NotaEntradaDetalheTributacao& t) {
            db::Query& q = d.Q_Tributacao;
            // A new line starts as an ICMS "Tributado" line.
            EXPECT_EQ(t.cx1->ItemIndex(), 0);
            EXPECT_EQ(t.cx2->ItemIndex(), 0);
            EXPECT_FALSE(t.DBEdit4->Enabled());
            // IPI cannot be a tax substitution: the choice moves to "Tributado".
            q.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetAsInteger(5);
            q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(2);
            t.cx1Click(t.cx1);
            EXPECT_EQ(t.cx2->ItemIndex(), 0);
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsInteger(), 1);
            q.FieldByName(QStringLiteral("BASE_CALCULO")).SetAsFloat(1000);
            q.FieldByName(QStringLiteral("ALIQUOTA")).SetAsFloat(10);
            t.DBEdit2Exit(t.DBEdit2);
            EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).AsFloat(), 100);
            t.B_Grava->Click();
        });
        d.SpeedButton16->Click();
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.scalar(QStringLiteral("select codigo_tipo_imposto || '/' || codigo_tipo_tributacao || '/' || codigo_natureza_operacao"
                                          " || '/' || imposto_creditado::numeric(15,2) from orbex_mat.tributacao_entrada"
                                          " where sequencial_nota_entrada = 90001 and origem = 'M' and codigo_tipo_imposto = 2")).toString(),
              QStringLiteral("2/1/1101/100.00"));
}

TEST_F(NotaEntrada, NatureRefusalsKeepTheFocusOnTheCombo) {
    struct Caso { qint64 nota; const char* texto; QString mensagem; };
    const Caso casos[] = {
        {90001, "2101", QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!")},
        {90001, "5101", QStringLiteral("Natureza de Operação inexistente !")},
        {90001, "11O1", QStringLiteral("Natureza de Operação inexistente !")},
        {90001, "1101; DROP TABLE x", QStringLiteral("Natureza de Operação inexistente !")},
        {90002, "1101", QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!")},
        {90003, "2101", QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !")},
        {90003, "3101", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), c.nota));
        seam.messages.clear();
        noDetalhe([&](TF_NotaEntradaDetalhe& d) {
            QApplication::setActiveWindow(&d);
            d.PageControl1->SetActivePage(d.TabSheet3);
            d.Edit1->SetText(QString::fromLatin1(c.texto));
            if (c.mensagem.isEmpty()) {
                d.Edit1Exit(d.Edit1);
                EXPECT_TRUE(seam.messages.empty());
            } else {
                EXPECT_THROW(d.Edit1Exit(d.Edit1), db::EAbort);
                EXPECT_THAT(seam.Texts(), ElementsAre(c.mensagem));
                EXPECT_EQ(d.ActiveControl(), d.Edit1);
                d.Edit1->SetText(QStringLiteral("0"));
            }
            d.B_Sair->Click();
        });
        lista->B_Altera->Click();
    }
}

TEST_F(NotaEntrada, ForeignSupplierSearchOffersImportNatures) {
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90003));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        d.PageControl1->SetActivePage(d.TabSheet3);
        QStringList oferecidas;
        seam.OnShowModal([&](QWidget&) {
            db::Query& q = F_PesquisaGlobal5->Query;
            for (int linha = 0; linha < q.RecordCount(); ++linha) oferecidas << q.RowValue(linha, 1).toString();
            q.Locate(QStringLiteral("Código Natureza"), 3101);
            return static_cast<int>(ui::mrOk);
        });
        d.SpeedButton7->Click();
        EXPECT_THAT(oferecidas, ElementsAre(QStringLiteral("3101")));
        EXPECT_EQ(d.Edit1->Text(), QStringLiteral("3101"));
        EXPECT_EQ(d.Label19->Caption(), QStringLiteral("Compra p/ industrialização - exterior"));
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(NotaEntrada, OtherTaxRefusals) {
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        // The Uruguayan VAT is no tax of a Brazilian company.
        noEditor<TF_NotaEntradaDetalheOutraTributacao>([&](TF_NotaEntradaDetalheOutraTributacao& o) {
            d.Q_Outra_Tributacao.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(12);
            o.DBEdit4Exit(o.DBEdit4);
            EXPECT_THROW(o.B_Grava->Click(), db::EAbort);
            EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Tipo imposto inválido !")));
            seam.AnswerMessage(ui::mrNo);
            o.B_Sair->Click();
        });
        d.SpeedButton20->Click();
        // With NF-e the taxes the generation writes cannot be typed.
        d.utiliza_nfe = 1;
        seam.messages.clear();
        noEditor<TF_NotaEntradaDetalheOutraTributacao>([&](TF_NotaEntradaDetalheOutraTributacao& o) {
            QApplication::setActiveWindow(&o);
            d.Q_Outra_Tributacao.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(11);
            EXPECT_THROW(o.DBEdit4Exit(o.DBEdit4), db::EAbort);
            EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("O imposto selecionado não pode ser incluído manualmente, ele deve "
                                                                 "ser parametrizado no sistema para gerar automaticamente!")));
            EXPECT_EQ(o.ActiveControl(), o.DBEdit4);
            d.Q_Outra_Tributacao.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(7);
            o.DBEdit4Exit(o.DBEdit4);
            // Type 7 takes the invoice total as its base.
            EXPECT_DOUBLE_EQ(d.Q_Outra_Tributacao.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat(), nota("VALOR_TOTAL").AsFloat());
            seam.AnswerMessage(ui::mrNo);
            o.B_Sair->Click();
        });
        d.SpeedButton20->Click();
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.tributacao_entrada where sequencial_nota_entrada = 90001"
                                   " and codigo_tipo_imposto in (7, 11, 12)")), 0);
}

TEST_F(NotaEntrada, CompanyOutsideBrazilShowsIcmsAmongOtherTaxes) {
    banco.exec(QStringLiteral("update orbex_fis.empresa set id_pais = 5860 where codigo_empresa = 2;"
                              "update orbex_mat.tributacao_entrada set codigo_tipo_tributacao = 1"
                              " where sequencial_nota_entrada = 90006 and codigo_tipo_imposto = 1"));
    lista->DBLookupComboBox1->SetKeyValue(2);
    lista->DBLookupComboBox1CloseUp(lista->DBLookupComboBox1);
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90006));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        EXPECT_FALSE(d.TabSheet3->TabVisible());
        QStringList impostos;
        for (int linha = 0; linha < d.Q_Outra_Tributacao.RecordCount(); ++linha)
            impostos << d.Q_Outra_Tributacao.RowValue(linha, d.Q_Outra_Tributacao.FieldByName(QStringLiteral("NOME_IMPOSTO")).Index()).toString();
        EXPECT_THAT(impostos, ElementsAre(QStringLiteral("ICMS"), QStringLiteral("ISS"), QStringLiteral("IRRF")));
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
}

TEST_F(NotaEntrada, DeactivatedSupplierStopsTheOpening) {
    banco.exec(QStringLiteral("update orbex_mat.nota_entrada set codigo_fornecedor = 39005 where sequencial_nota_entrada = 90003"));
    lista->B_Localiza->Click();
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90003));
    seam.OnShowModal([](QWidget&) -> int {
        ADD_FAILURE() << "the editor opened";
        return ui::mrCancel;
    });
    EXPECT_THROW(lista->B_Altera->Click(), db::EAbort);
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                                         "Cadastro de Entidades! ")));
    EXPECT_EQ(lista->MainTable.State(), db::DataSetState::Browse);
    EXPECT_EQ(F_NotaEntradaDetalhe, nullptr);
}

// ---- Unified chart of accounts ---------------------------------------------------------

TEST_F(NotaEntrada, UnifiedChartFillsAndChecksTheCostObject) {
    banco.exec(QStringLiteral(
        "update orbex.config_orbex set plano_contas_unificado = 1, utiliza_objeto_custo_entrada = 1;"
        "insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, descricao, id_conta_pai, possui_centro_custo)"
        " values (1, 1, 4201, 'MATERIAL DE CONSUMO', null, 1), (2, 1, 4301, 'SERVIÇOS', null, 1),"
        " (3, 1, 4101, 'GADO', null, 0), (4, 1, 4199, 'GADO - ANALÍTICA', 3, 0), (5, 2, 4401, 'FRETES', null, 0);"
        "insert into orbex_fis.conta_contabil_objeto_custo values (1, 20), (2, 30), (2, 40)"));
    lista->Free();
    lista = ui::Create<TF_NotaEntrada>(nullptr);
    lista->Show();
    ASSERT_EQ(lista->plano_contas_unificado, 1);
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        QApplication::setActiveWindow(&d);
        EXPECT_EQ(d.Label16->Caption(), QStringLiteral("Conta Contábil"));
        // One cost object: taken and locked.
        nota("CODIGO_EMPENHO").SetAsInteger(4201);
        d.DBEdit11Exit(d.DBEdit11);
        EXPECT_EQ(nota("CODIGO_OBJETO_CUSTO").AsInteger(), 20);
        EXPECT_EQ(nota("DESCRICAO_OBJETO_CUSTO").AsString(), QStringLiteral("DESOSSA"));
        EXPECT_FALSE(d.SpeedButton2->Enabled());
        EXPECT_TRUE(d.DBEdit12->ReadOnly());
        // Several: chosen among them.
        nota("CODIGO_EMPENHO").SetAsInteger(4301);
        d.DBEdit11Exit(d.DBEdit11);
        EXPECT_TRUE(d.SpeedButton2->Enabled());
        EXPECT_FALSE(d.DBEdit12->ReadOnly());
        nota("CODIGO_OBJETO_CUSTO").SetAsInteger(10);
        EXPECT_THROW(d.B_Grava->Click(), db::EAbort);
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar "
                                                             "Tabela de Rateio! ")));
        // An account with children takes no postings.
        seam.messages.clear();
        nota("CODIGO_EMPENHO").SetAsInteger(4101);
        EXPECT_THROW(d.DBEdit11Exit(d.DBEdit11), db::EAbort);
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Conta Contábil Desativada!!")));
        // Another company's account is refused before post (its exit checks only while
        // the species is filled).
        seam.messages.clear();
        const QString especie = nota("ESPECIE").AsString();
        nota("ESPECIE").Clear();
        nota("CODIGO_EMPENHO").SetAsInteger(4401);
        nota("CODIGO_OBJETO_CUSTO").Clear();
        d.SetActiveControl(nullptr);
        EXPECT_THROW(d.B_Grava->Click(), db::EAbort);
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ! É necessário "
                                                             "configurá-la no cadastro de Plano de Contas! ")));
        nota("ESPECIE").SetAsString(especie);
        nota("CODIGO_EMPENHO").SetAsInteger(4301);
        nota("CODIGO_OBJETO_CUSTO").SetAsInteger(40);
        seam.messages.clear();
        d.B_Grava->Click();
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.scalar(QStringLiteral("select codigo_empenho || '/' || codigo_objeto_custo from orbex_mat.nota_entrada"
                                          " where sequencial_nota_entrada = 90001")).toString(),
              QStringLiteral("4301/40"));
}

// ---- Totals typed in the header, "&Novo", the Uruguayan taxes ----------------------------

TEST_F(NotaEntrada, NetTotalFormFollowsTheTypedHeader) {
    banco.exec(QStringLiteral("update orbex.config_orbex set valor_liquido_total_nota = 1"));
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90002));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        // 21,478.15 of products, 1,073.91 of IPI; the typed 7 (113.20) is no computed tax.
        nota("DESCONTOS").SetAsFloat(78.15);
        nota("FRETE").SetAsFloat(200);
        d.Valor_Total(d.DBEdit6);
        EXPECT_DOUBLE_EQ(nota("VALOR_TOTAL").AsFloat(), 21478.15 - 78.15 + 200 + 1073.91);
        nota("TOTAL_PRODUTOS").SetAsFloat(0);
        d.Valor_Total(d.DBEdit5);
        EXPECT_EQ(nota("VALOR_TOTAL").AsFloat(), 0);
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
}

TEST_F(NotaEntrada, NewButtonSavesWithoutTaxesAndStartsTheNextInvoice) {
    const qint64 numero = proximoNumero();
    qint64 primeira = 0;
    qint64 segunda = 0;
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        primeira = nota("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
        nota("CODIGO_FORNECEDOR").SetAsInteger(39001);
        d.DBEdit1Exit(d.DBEdit1);
        d.B_Novo->Click();
        segunda = nota("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
        EXPECT_EQ(lista->MainTable.State(), db::DataSetState::Insert);
        EXPECT_EQ(nota("NOTA_ENTRADA").AsInteger(), numero + 1);
        EXPECT_TRUE(d.AdrockDBDateTimeEdit3->Enabled());
        d.B_Sair->Click();
    });
    lista->B_Novo->Click();
    EXPECT_NE(primeira, segunda);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = %1").arg(primeira)), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = %1").arg(segunda)), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.tributacao_entrada where sequencial_nota_entrada = %1").arg(primeira)), 0);
}

TEST_F(NotaEntrada, UruguayanTaxesAreGeneratedWhereNoneExist) {
    banco.exec(QStringLiteral(
        "update orbex.config_orbex set integracao_mertol = 1;"
        "update orbex_fis.empresa set id_pais = 5860 where codigo_empresa = 1;"
        "insert into orbex_mat.aliquota_imposto_entrada values (1, 12, 22);"
        "delete from orbex_mat.tributacao_entrada where sequencial_nota_entrada = 90003"));
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90003));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        EXPECT_TRUE(d.SpeedButton27->Visible());
        EXPECT_TRUE(d.GroupBox7->Visible());
        EXPECT_TRUE(d.Q_Outra_Tributacao.IsEmpty());
        d.PageControl1->SetActivePage(d.TabSheet4);
        d.PageControl1Change(d.PageControl1);
        ASSERT_EQ(d.Q_Outra_Tributacao.RecordCount(), 1);
        // IVA 22 % over the 4,300 of lines; the total loses it.
        EXPECT_DOUBLE_EQ(d.Q_Outra_Tributacao.FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).AsFloat(), 946);
        EXPECT_DOUBLE_EQ(nota("VALOR_TOTAL").AsFloat(), 4300 - 946);
        d.B_Grava->Click();
    });
    lista->B_Altera->Click();
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor_total from orbex_mat.nota_entrada where sequencial_nota_entrada = 90003")), 3354);
}

TEST_F(NotaEntrada, UnchangedLinesCloseWithoutAQuestion) {
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90002));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        for (int linha = 1; linha <= 2; ++linha) {
            d.Q_ItemNota.SetRecNo(linha);
            noEditor<TF_NotaEntradaDetalheItem>([&](TF_NotaEntradaDetalheItem& item) { item.B_Sair->Click(); });
            d.SpeedButton14->Click();
        }
        d.B_Sair->Click();
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
}

// ---- Searches --------------------------------------------------------------------------

TEST_F(NotaEntrada, SearchesWriteTheChosenCodeAndCancellingChangesNothing) {
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        // F3 in the supplier's code: the word search over suppliers, column 2 returned.
        seam.OnShowModal([&](QWidget&) {
            EXPECT_TRUE(F_PesquisaGlobal5->Query.Locate(QStringLiteral("Código"), 39002));
            return static_cast<int>(ui::mrOk);
        });
        int f3 = ui::VK_F3;
        d.DBEdit1->OnKeyDown(d.DBEdit1, f3, {});
        EXPECT_EQ(nota("CODIGO_FORNECEDOR").AsInteger(), 39002);
        EXPECT_EQ(nota("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("Embalagens Paulista S/A"));
        // The carrier search, cancelled.
        seam.OnShowModal([](QWidget&) { return static_cast<int>(ui::mrCancel); });
        d.SpeedButton4->Click();
        EXPECT_TRUE(nota("SEQUENCIAL_TRANSPORTADORA").IsNull());
        // The payment condition: its key and name come with the code.
        seam.OnShowModal([&](QWidget&) {
            EXPECT_TRUE(F_PesquisaGlobal5->Query.Locate(QStringLiteral("Código"), 30));
            return static_cast<int>(ui::mrOk);
        });
        d.SpeedButton28->Click();
        EXPECT_EQ(nota("SEQUENCIAL_CONDICAO_PAGAMENTO").AsInteger(), 2);
        EXPECT_EQ(nota("DESC_CONDICAO_PAGAMENTO").AsString(), QStringLiteral("30 DIAS"));
        // A line's IPI situation search, cancelled: the line stays as it was.
        noEditor<TF_NotaEntradaDetalheItem>([&](TF_NotaEntradaDetalheItem& item) {
            const QVariant antes = d.Q_ItemNota.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).Value();
            seam.OnShowModal([](QWidget&) { return static_cast<int>(ui::mrCancel); });
            item.SpeedButton3->Click();
            EXPECT_EQ(d.Q_ItemNota.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).Value(), antes);
            // The unit search of the older dialog writes the code as text.
            seam.OnShowModal([&](QWidget&) {
                EXPECT_TRUE(F_PesquisaGlobal2->Query.Locate(QStringLiteral("Código"), QStringLiteral("M3")));
                return static_cast<int>(ui::mrOk);
            });
            item.SpeedButton1->Click();
            EXPECT_EQ(d.Q_ItemNota.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("M3"));
            EXPECT_EQ(d.Q_ItemNota.FieldByName(QStringLiteral("DESCRICAO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("METRO CÚBICO"));
            seam.AnswerMessage(ui::mrNo);
            item.B_Sair->Click();
        });
        d.SpeedButton14->Click();
        d.B_Grava->Click();
    });
    lista->B_Altera->Click();
    EXPECT_EQ(conta(QStringLiteral("select codigo_fornecedor from orbex_mat.nota_entrada where sequencial_nota_entrada = 90001")), 39002);
    EXPECT_EQ(banco.scalar(QStringLiteral("select string_agg(codigo_unidade_medida, ',' order by id_item_descricao_nota)"
                                          " from orbex_pec.item_descricao_nota where sequencial_nota_entrada = 90001")).toString(),
              QStringLiteral("L,L"));
}

TEST_F(NotaEntrada, InvoicesSentThroughThePlantsEmitterAreCancelledThere) {
    banco.exec(QStringLiteral("insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie,"
                              " especie, situacao, sequencial_nota, emitente) values (990001, 1, 15820, '1', 'NFE', 'A', 90001, 0)"));
    lista->utiliza_nfe = 1;
    lista->tipo_ambiente = 1;
    lista->tipo_emissor = 1;
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001));
    lista->DBGrid1->SetCurrentRowSelected(true);
    lista->SpeedButton2->Click();
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orbex.")));
    EXPECT_EQ(banco.scalar(QStringLiteral("select situacao from orbex_mat.nota_entrada where sequencial_nota_entrada = 90001")).toString(),
              QStringLiteral("F"));
}

TEST_F(NotaEntrada, MethodCNumbersANewInvoiceByTheLatestOfItsSeries) {
    banco.exec(QStringLiteral("update orbex.config_orbex set calculo_faturamento = 'METODO_C'"));
    // The greatest number among the series' invoices of the latest emission day.
    const qint64 esperado = conta(QStringLiteral(
        "select max(nota_entrada) + 1 from orbex_mat.nota_entrada where codigo_empresa = 1 and origem in ('F','D') and serie = '1'"
        " and data_emissao = (select max(data_emissao) from orbex_mat.nota_entrada where codigo_empresa = 1"
        " and origem in ('F','E','D') and serie = '1')"));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        EXPECT_EQ(nota("NOTA_ENTRADA").AsInteger(), esperado);
        // The document number is hidden and the range's last number moves left of it.
        EXPECT_FALSE(d.DBEdit26->Visible());
        EXPECT_EQ(d.DBEdit33->Left(), 233);
        EXPECT_EQ(d.Label35->Left(), 220);
        d.B_Sair->Click();
    });
    lista->B_Novo->Click();
    banco.exec(QStringLiteral("update orbex.config_orbex set documento_nota_entrada = 1, visualiza_numero_complemento = 1"));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        EXPECT_TRUE(d.DBEdit26->isVisibleTo(&d));
        EXPECT_TRUE(d.DBEdit33->isVisibleTo(&d));
        EXPECT_EQ(d.DBEdit26->Left(), 216);
        EXPECT_EQ(d.DBEdit33->Left(), 330);
        d.B_Sair->Click();
    });
    lista->B_Novo->Click();
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(NotaEntrada, DeletingALineRegeneratesTheTaxesAndTheTotals) {
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001));
    noDetalhe([&](TF_NotaEntradaDetalhe& d) {
        ASSERT_EQ(d.Q_ItemNota.RecordCount(), 2);
        d.Q_ItemNota.Last();
        seam.AnswerMessage(ui::mrYes);
        d.SpeedButton15->Click();
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Deseja excluir registro?")));
        EXPECT_EQ(d.Q_ItemNota.RecordCount(), 1);
        // 3,000 litres at 5.89 remain.
        EXPECT_DOUBLE_EQ(nota("TOTAL_PRODUTOS").AsFloat(), 17670);
        d.B_Grava->Click();
    });
    lista->B_Altera->Click();
    EXPECT_EQ(banco.scalar(QStringLiteral("select string_agg(codigo_tipo_imposto || '/' || base_calculo::numeric(15,2) || '/' ||"
                                          " imposto_creditado::numeric(15,2), ' ') from orbex_mat.tributacao_entrada"
                                          " where sequencial_nota_entrada = 90001 and origem = 'A'")).toString(),
              QStringLiteral("1/17670.00/3003.90"));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select total_produtos from orbex_mat.nota_entrada where sequencial_nota_entrada = 90001")), 17670);
}

}  // namespace
