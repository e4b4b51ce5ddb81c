// The freight-bill list, headless on a fresh clone of the stand-in plant.
//
// Fixture (company 1, CNPJ 11222333000181): sender 997751 carries company 1's CNPJ
// (a group company), recipient 997752 an outside CNPJ and is customer 997751. The
// freight supplier 997751 is entity 997753, whose CNPJ is company 1's written with
// punctuation. Nature of cargo 997751 includes the payable title; CFOP 5353 is an
// outgoing nature. Bills of today: 997751 (no. 7751, pending, paid by the sender:
// affiliated), 997752 (7752, pending, paid by the recipient: outside payer), 997753
// (7753, issued), 997754 (7754, cancelled); 997755 (7755, pending) lacks its delivery
// city and 997756 (7756, pending) was issued ten days ago.

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/freight/U_Fretes_CTRC.h"
#include "src/freight/U_Fretes_CTRC_Detalhe.h"
#include "src/freight/U_Fretes_CTRC_Titulo.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Drives the freight-bill list form with no user at the screen and judges it by what it shows and
// what it leaves in the database. A test usually opens the list with abre(), picks situations with
// filtra() and bills with seleciona(), then calls a click handler or posts the query directly.
// Dialog answers have to be queued in seam before the action that asks for them. Results are read
// back through base, as situations or as logged package calls, so they don't depend on the list's
// own filter. SetUp seeds the same six bills for each test, and TearDown frees the forms.
class FretesCTRC : public ::testing::Test {
protected:
    void SetUp() override {
        // Customer codes run crosswise to entity ids: customer 997751 is entity 997752 (the
        // recipient) and customer 997752 is entity 997751 (the sender). A receivable paid by the
        // recipient of 7752 therefore carries customer 997751. The parameters row is inserted only
        // if absent and then updated, so its values are known either way. QUEMPAGA 0 makes the
        // sender the payer and 1 the recipient, which is the only classification difference
        // between 7751 and 7752.
        base.exec(QStringLiteral(
            "insert into orbex_fin.cidade (id_cidade, descricao, uf) values (997751, 'CAMPO GRANDE', 'MS'), (997752, 'SAO PAULO', 'SP');"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, uf, cpf_cnpj) values"
            "  (997751, 997751, 'REMETENTE COLIGADO', 'MS', '11222333000181'),"
            "  (997752, 997752, 'DESTINATARIO TERCEIRO', 'SP', '99.888.777/0001-66'),"
            "  (997753, 997753, 'TRANSPORTADORA DO GRUPO', 'MS', '11.222.333/0001-81');"
            "insert into orbex_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) values (997751, 997753, 'TRANSPORTADORA DO GRUPO');"
            "insert into orbex_fin.cliente (codigo_cliente, id_entidade) values (997751, 997752), (997752, 997751);"
            "insert into orbex_pec.natureza_carga (id_natureza_carga, descricao_natureza, inclui_titulo_pagar) values (997751, 'CARNE', 1);"
            "insert into orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao) values (5353, 'FRETE', 'S'),"
            "  (1353, 'FRETE ENTRADA', 'E');"
            "insert into orbex_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_reducao) values"
            "  ('00', 'TRIBUTADA', 0), ('20', 'COM REDUCAO', 1);"
            "insert into orbex_fro.equipamento (id_equipamento, placa, uf, descricao, rntrc) values"
            "  (997751, 'HRT 4B51', 'MS', 'CAMINHAO', '04512345'), (997752, 'QAB 1C23', 'MS', 'CARRETA', null);"
            "insert into orbex_ven.parametros (codigo_empresa) values (1) on conflict do nothing;"
            "update orbex_ven.parametros set fornecedor_titulo_frete = 997751, fornecedor_frete = 997751,"
            "  gerar_receber_frete_terceiro = 1, utiliza_cte = 0, identificacao_ambiente_cte = null, especie_nota_frete = 'CTRC',"
            "  serie_nota_frete = 'U', categoria_frete_saida = null where codigo_empresa = 1;"
            "update orbex.config_orbex set gerar_titulo_frete_ctrc = 0, imprime_ctrc = null;"
            "insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao, quempaga,"
            "  id_entidade_remetente, id_entidade_destinatario, id_natureza_carga, id_cidade_coleta, id_cidade_entrega,"
            "  codigo_natureza_operacao, peso_frete, valor_total) values"
            "  (997751, 1, 7751, 'U', current_date, 'P', 0, 997751, 997752, 997751, 997751, 997752, 5353, 1000, 150.00),"
            "  (997752, 1, 7752, 'U', current_date, 'P', 1, 997751, 997752, 997751, 997751, 997752, 5353, 2000, 320.50),"
            "  (997753, 1, 7753, 'U', current_date, 'I', 0, 997751, 997752, 997751, 997751, 997752, 5353, 3000, 410.00),"
            "  (997754, 1, 7754, 'U', current_date, 'C', 0, 997751, 997752, 997751, 997751, 997752, 5353, 4000, 500.00),"
            "  (997755, 1, 7755, 'U', current_date, 'P', 0, 997751, 997752, 997751, 997751, null, 5353, 5000, 600.00),"
            "  (997756, 1, 7756, 'U', current_date - 10, 'P', 0, 997751, 997752, 997751, 997751, 997752, 5353, 6000, 700.00);"
            "insert into orbex_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, numero_documento) values"
            "  (997751, 997751, '55', 1), (997752, 997752, '55', 2)"));
        // The company is set by a package call on the fixture's own session, after the rows are in
        // place and before any form is created.
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(1)")};
        empresa.ExecSQL();
        // A global pointer, so it is filled for each test and must be cleared again in TearDown;
        // otherwise it would dangle into the next test.
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    }
    void TearDown() override {
        // On failure the messages the forms showed are added to the report, because an unexpected
        // message is often the quickest clue to why a form stopped.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        // The list is null when a test fails before opening it. It is freed ahead of the search
        // form, the reverse of the order in which they were created.
        if (lista != nullptr) lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal5 = nullptr;
    }
    // Frees the previous list first, so a loop can change parameters in the database and reopen
    // the form to have them read afresh. The returned reference dies with the next call.
    TF_Fretes_CTRC& abre() {
        if (lista != nullptr) lista->Free();
        lista = ui::Create<TF_Fretes_CTRC>(nullptr);
        // Creating the form does not show it, so the show handler is called by hand. It also runs
        // the first filter: the list has rows as soon as this returns.
        lista->FormShow(lista);
        // Stands in for the editor when a check wants to point at a field. The request is kept as
        // page and field, so page 1 with ID_CIDADE_COLETA becomes "1:ID_CIDADE_COLETA".
        lista->MostraCampo = [this](int pagina, const QString& campo) { mostrado = QString::number(pagina) + QLatin1Char(':') + campo; };
        return *lista;
    }
    // The bill numbers listed, in order.
    QString listados() {
        // Walks the list's own query, so the cursor ends past the last row; a test that needs a
        // current bill must Locate it afterwards. An empty list gives an empty string.
        QStringList numeros;
        db::Query& q = lista->Q_Fretes;
        for (q.First(); !q.Eof(); q.Next()) numeros << q.FieldByName(QStringLiteral("NUMERO_CTRC")).AsString();
        return numeros.join(QLatin1Char(','));
    }
    // Needs an open list. FiltrarTipo is called explicitly so that the rows are also refreshed
    // when the boxes already had the wanted values.
    void filtra(bool pendentes, bool impressos, bool cancelados) {
        lista->cbPendentes->SetChecked(pendentes);
        lista->cbImpressos->SetChecked(impressos);
        lista->cbCancelados->SetChecked(cancelados);
        lista->FiltrarTipo();
    }
    // Selects the bills of these numbers in the grid.
    void seleciona(std::initializer_list<int> numeros) {
        // Starts from nothing, so the selection is exactly the numbers given. The last number is
        // left as the current row, which matters for buttons that follow the current bill.
        lista->DBGrid1->ClearSelection();
        for (int n : numeros) {
            // A bill hidden by the filter cannot be located and fails here. ASSERT leaves only
            // this helper, not the calling test, so the test goes on with a partial selection.
            ASSERT_TRUE(lista->Q_Fretes.Locate(QStringLiteral("NUMERO_CTRC"), n)) << n;
            lista->DBGrid1->SetCurrentRowSelected(true);
        }
    }
    // Reads the table and not the list, so bills outside the filter appear too. A piece such as
    // 7751P1 is the number 7751, situation P and LIBERADO 1. A deleted bill drops out of the
    // string, and bills outside the fixture's id range are ignored.
    QString situacoes() const {
        return base.scalar(QStringLiteral("select string_agg(numero_ctrc || situacao || liberado, ',' order by numero_ctrc)"
                                          " from orbex_pec.frete_ctrc where id_frete_ctrc between 997751 and 997756"))
            .toString();
    }
    // Gives the logged arguments of one routine in call order, with a semicolon between calls. The
    // coalesce turns "no call" into an empty string, so comparing with QString() proves that the
    // routine never ran.
    QString chamadas(const char* rotina) const {
        return base.scalar(QStringLiteral("select coalesce(string_agg(argumentos, ';' order by id_log_chamada_pacote), '')"
                                          " from orbex_pec.log_chamada_pacote where rotina = '%1'")
                               .arg(QLatin1String(rotina)))
            .toString();
    }
    void sql(const QString& comando) { base.exec(comando); }
    // Answers the title-data dialog with these codes.
    void respondeTitulos(const TituloFrete& t, int resultado = ui::mrOk) {
        // The handler runs later, when the form under test opens the dialog, so the data and the
        // result are captured by value. Call this before the action that prompts.
        seam.OnShowModal([t, resultado](QWidget& w) {
            // A cast to a reference throws if some other dialog is opened, so a wrong dialog
            // cannot pass unnoticed.
            auto& d = dynamic_cast<TF_Fretes_CTRC_Titulo&>(w);
            d.Titulo = t;
            return resultado;
        });
    }

    TestDatabase base;
    // Initialised from base, so base must stay declared above it. Destruction runs in reverse,
    // closing the session before the test database goes away.
    std::unique_ptr<db::Database> sessao = base.openSession();
    // Records messages and shown forms, and supplies the queued answers. Its message list grows
    // through a test, which is why loops clear it before each case.
    ui::ScriptedSeam seam;
    // Owned by the fixture through Free(), not by a smart pointer; null until a test creates the
    // form.
    TF_Fretes_CTRC* lista = nullptr;
    // Last page and field requested through MostraCampo; stays empty if a check stops without
    // pointing anywhere.
    QString mostrado;
};

TEST_F(FretesCTRC, TheFilterListsTheCompanysBillsOfThePeriodInTheSituationsTicked) {
    auto& l = abre();
    EXPECT_EQ(l.Caption(), QStringLiteral("Conhecimento de Transportes Rodoviário de Cargas"));
    EXPECT_EQ(l.AdrockDateTimeEdit1->Date(), DataHoraServidor().date());
    EXPECT_EQ(l.DBLookupComboBox1->KeyValue().toInt(), 1);
    // Only "Pendentes" is ticked at first; 7755 lacks its delivery city, 7756 is out of
    // the period.
    EXPECT_EQ(listados(), QStringLiteral("7751,7752"));
    // With no box ticked the list is empty, not unfiltered. The boxes add up: printed and
    // cancelled together give 7753 and 7754.
    const struct {
        bool p, i, c;
        const char* numeros;
    } casos[] = {{false, false, false, ""}, {false, false, true, "7754"}, {false, true, true, "7753,7754"},
                 {true, true, true, "7751,7752,7753,7754"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numeros);
        filtra(c.p, c.i, c.c);
        EXPECT_EQ(listados(), QLatin1String(c.numeros));
    }
    // Only the start of the period moves. The bill of ten days ago comes in on the boundary day
    // itself, so the start date is inclusive; 7755 stays out because its missing city, not its
    // date, excludes it.
    l.AdrockDateTimeEdit1->SetDate(DataHoraServidor().date().addDays(-10));
    l.FiltrarTipo();
    EXPECT_EQ(listados(), QStringLiteral("7751,7752,7753,7754,7756"));
    // A caller's condition on the outer select.
    l.AcrescentaCondicao(QStringLiteral("WHERE X.QUEMPAGA = 1"));
    l.FiltrarTipo();
    EXPECT_EQ(listados(), QStringLiteral("7752"));
    EXPECT_EQ(l.Q_Fretes.FieldByName(QStringLiteral("PAGO_PAGAR")).AsString(), QStringLiteral("A Pagar"));
    // The display text uses the decimal comma, while the same amount is written as 320.50 in SQL.
    EXPECT_EQ(l.Q_Fretes.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText(), QStringLiteral("320,50"));
}

// The caller's values must survive FormShow, which otherwise starts with today's date. Bill 7753
// is printed and of today, 7756 pending and ten days old, so both need the wider period and the
// extra box to appear.
TEST_F(FretesCTRC, ACallerSetsCompanyPeriodBoxesAndItsOwnConditionBeforeShowing) {
    // As the shipping list's freight dialog opens it: the bills of one shipping list.
    sql(QStringLiteral("update orbex_pec.frete_ctrc set sequencial_romaneio = 997751 where id_frete_ctrc in (997753, 997756)"));
    // Not opened through abre(), because that shows the form at once and leaves no room to set
    // values beforehand.
    lista = ui::Create<TF_Fretes_CTRC>(nullptr);
    lista->editar_frete = 1;
    lista->Q_Empresa.Open();
    lista->DBLookupComboBox1->SetKeyValue(1);
    lista->AdrockDateTimeEdit1->SetDate(DataHoraServidor().date().addDays(-30));
    lista->AdrockDateTimeEdit2->SetDate(DataHoraServidor().date());
    lista->cbImpressos->SetChecked(true);
    lista->AcrescentaCondicao(QStringLiteral("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "));
    // Comes after the condition is added and before the caller's own parameter is bound, since
    // SEQUENCIAL_ROMANEIO exists in the query only through that condition.
    lista->ParametrosDoFiltro();
    lista->Q_Fretes.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsInteger(997751);
    lista->FormShow(lista);
    EXPECT_EQ(listados(), QStringLiteral("7753,7756"));
    EXPECT_EQ(lista->DBLookupComboBox1->KeyValue().toInt(), 1);
    EXPECT_EQ(lista->AdrockDateTimeEdit1->Date(), DataHoraServidor().date().addDays(-30));
    // Unticking a box filters the same shipping list again.
    lista->cbImpressos->SetChecked(false);
    EXPECT_EQ(listados(), QStringLiteral("7756"));
}

TEST_F(FretesCTRC, GridColoursFollowTheSituationAndTheSelection) {
    auto& l = abre();
    filtra(true, true, true);
    // Unselected bills take the colour of their situation: pending blue, issued black, cancelled
    // red. 7752 is pending too, but being selected it turns white, so selection wins over
    // situation.
    const struct {
        int numero;
        bool selecionado;
        ui::TColor cor;
    } casos[] = {{7751, false, ui::clBlue}, {7753, false, ui::clBlack}, {7754, false, ui::clRed}, {7752, true, ui::clWhite}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        l.DBGrid1->ClearSelection();
        ASSERT_TRUE(l.Q_Fretes.Locate(QStringLiteral("NUMERO_CTRC"), c.numero));
        if (c.selecionado) l.DBGrid1->SetCurrentRowSelected(true);
        ui::TCellStyle estilo;
        // The draw handler is called directly and returns its choice through the style object, so
        // no painting is needed.
        l.DBGrid1DrawColumnCell(l.DBGrid1, *l.DBGrid1->Columns(0), ui::TGridDrawState{}, estilo);
        EXPECT_EQ(estilo.FontColor, c.cor);
    }
}

TEST_F(FretesCTRC, ANewBillTakesTheRecordsDefaultsAndASavedOneItsReturnDateAndUpperCaseRemark) {
    auto& l = abre();
    db::Query& q = l.Q_Fretes;
    // Insert alone fills the defaults; they are checked before the test sets any field, so none of
    // them can come from the assignments below.
    q.Insert();
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOTA_PROPRIA")).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_VIAGEM")).AsString(), QStringLiteral("I"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_CONHECIMENTO")).AsString(), QStringLiteral("N"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO_CTE")).AsString(), QStringLiteral("D"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_FRETE")).AsString(), QStringLiteral("P"));
    for (const char* zero : {"VALOR_SUBTOTAL", "VALOR_TOTAL", "ALIQUOTA", "CODIGO_FRETE", "LIBERADO", "PROPRIEDADE_RURAL_REMETENTE"})
        EXPECT_EQ(q.FieldByName(QString::fromLatin1(zero)).AsFloat(), 0.0) << zero;
    const QDateTime hoje(DataHoraServidor().date(), QTime(0, 0));
    auto campo = [&q](const char* nome, const QVariant& v) { q.FieldByName(QString::fromLatin1(nome)).SetValue(v); };
    // An id outside the range read by situacoes(), so the new bill could not be confused with the
    // seeded ones.
    campo("ID_FRETE_CTRC", 997760);
    campo("NUMERO_CTRC", 7760);
    campo("DATA_EMISSAO", hoje);
    campo("ID_ENTIDADE_REMETENTE", 997751);
    campo("ID_ENTIDADE_DESTINATARIO", 997752);
    campo("ID_NATUREZA_CARGA", 997751);
    campo("ID_CIDADE_COLETA", 997751);
    campo("ID_CIDADE_ENTREGA", 997752);
    // Saved as 5353, so the fraction is cut off; rounding would give 5354, a nature that is not in
    // the fixture.
    campo("CODIGO_NATUREZA_OPERACAO", 5353.7);
    campo("OBSERVACAO", QStringLiteral("manter resfriado"));
    q.Post();
    {
        // Post leaves the change in the query's cache. ApplyUpdates sends it to the database
        // inside a transaction, and CommitUpdates clears the cache only once the commit has
        // succeeded, so a failed write would keep its pending changes.
        db::Database& b = db::Data_Base();
        b.StartTransaction();
        q.ApplyUpdates();
        b.Commit();
        q.CommitUpdates();
    }
    // DATA_RETORNO was never assigned, so its equality with the issue date shows that the save
    // filled it in. The situation P and the company also come from defaults, and ALTERADO stays 0
    // for an insert.
    EXPECT_EQ(base.scalar(QStringLiteral("select situacao || '|' || observacao || '|' || (data_retorno = data_emissao) || '|' ||"
                                         " codigo_natureza_operacao || '|' || codigo_empresa || '|' || alterado || '|' || usuario_inclusao"
                                         " from orbex_pec.frete_ctrc where id_frete_ctrc = 997760"))
                  .toString(),
              QStringLiteral("P|MANTER RESFRIADO|true|5353|1|0|OPERADOR"));
    // An altered bill is marked with the database user.
    ASSERT_TRUE(q.Locate(QStringLiteral("ID_FRETE_CTRC"), 997751));
    q.Edit();
    q.FieldByName(QStringLiteral("PESO_FRETE")).SetAsFloat(1100);
    q.Post();
    db::Data_Base().StartTransaction();
    q.ApplyUpdates();
    db::Data_Base().Commit();
    q.CommitUpdates();
    // Only the weight was changed by the test; the flag and the user name come from the save. The
    // weight reads 1100.000 because the column keeps three decimals.
    EXPECT_EQ(base.scalar(QStringLiteral("select alterado || '|' || usuario_alteracao || '|' || peso_frete from orbex_pec.frete_ctrc"
                                         " where id_frete_ctrc = 997751"))
                  .toString(),
              QStringLiteral("1|OPERADOR|1100.000"));
}

// Each round reopens the list, completes the bill, spoils one field and posts. Exactly one message
// is expected, so a case proves both that its own check fires and that no earlier check stops the
// bill first.
TEST_F(FretesCTRC, EachCheckBeforePostShowsItsMessageAndTheEditorsPageAndField) {
    // Bill 7751 is complete; each case empties or changes one field.
    struct Caso {
        // Turns on utiliza_cte, which brings in the stricter checks. The same empty field can then
        // give another text: a missing delivery city has one message with it and another without.
        bool cte;
        const char* coluna;
        // An empty QVariant clears the field. A few cases use 0 instead, because a zero entity or
        // city counts as not informed.
        QVariant valor;
        const char* mensagem;
        // Page and field in the form recorded by MostraCampo. It can differ from the spoiled
        // column: tax situation 20 has reduction type 1, so the missing field is ALIQUOTA_REDUCAO.
        const char* mostrado;
    };
    // Some values are refused for what the fixture holds: tax situation 99 has no row, nature 1353
    // exists but is an incoming one, and vehicle 997752 has no RNTRC. That last message concerns
    // the vehicle's own record, so no editor field is shown.
    const Caso casos[] = {
        {false, "NUMERO_CTRC", QVariant(), "É necessário Informar o número CTRC!", "0:NUMERO_CTRC"},
        {false, "DATA_EMISSAO", QVariant(), "É necessário Informar a data de Emissão!", "0:DATA_EMISSAO"},
        {true, "ID_CIDADE_COLETA", QVariant(), "É necessário Informar o Local de Coleta!", "1:ID_CIDADE_COLETA"},
        {true, "TOTAL_FATURA", QVariant(), "É necessário Informar o Valor da Fatura!", "2:TOTAL_FATURA"},
        {true, "ID_CIDADE_ENTREGA", QVariant(), "É necessário Informar o Local da Entrega!", "1:ID_CIDADE_ENTREGA"},
        {false, "ID_CIDADE_ENTREGA", QVariant(), "O campo Local de Entrega não foi informado!", "1:ID_CIDADE_ENTREGA"},
        {true, "ID_ENTIDADE_REMETENTE", QVariant(), "É necessário Informar dados do Remetente!", "0:ID_ENTIDADE_REMETENTE"},
        {true, "ID_ENTIDADE_DESTINATARIO", QVariant(), "É necessário Informar dados do Destinatário!", "0:ID_ENTIDADE_DESTINATARIO"},
        {true, "SITUACAO_TRIBUTACAO_ICMS", QVariant(), "É necessário Informar a Situação Tributária do ICMS!",
         "0:SITUACAO_TRIBUTACAO_ICMS"},
        {true, "SITUACAO_TRIBUTACAO_ICMS", QStringLiteral("20"), "É necessário informar o campo Alíquota de Redução!",
         "0:ALIQUOTA_REDUCAO"},
        {true, "CODIGO_NATUREZA_OPERACAO", QVariant(), "É necessário Informar o CFOP.", "0:CODIGO_NATUREZA_OPERACAO"},
        {true, "QUEMPAGA", QVariant(), "É necessário Informar o campo Quem Paga do Frete!", "0:QUEMPAGA"},
        {true, "CODIGO_VEICULO", QVariant(), "É necessário Informar o campo Código Veículo!", "0:CODIGO_VEICULO"},
        {true, "SITUACAO_TRIBUTACAO_ICMS", QStringLiteral("99"), "Situação Tributária ICMS inexistente !", "0:SITUACAO_TRIBUTACAO_ICMS"},
        {false, "ID_ENTIDADE_REMETENTE", 0, "O campo Entidade do Remetente não foi informado!", "0:ID_ENTIDADE_REMETENTE"},
        {false, "ID_ENTIDADE_DESTINATARIO", QVariant(), "O campo Entidade do Destinatário não foi informado!",
         "0:ID_ENTIDADE_DESTINATARIO"},
        {false, "ID_NATUREZA_CARGA", QVariant(), "O campo Natureza Carga não foi informado!", "2:ID_NATUREZA_CARGA"},
        {false, "ID_CIDADE_COLETA", 0, "O campo Local de Coleta não foi informado!", "1:ID_CIDADE_COLETA"},
        {false, "CODIGO_NATUREZA_OPERACAO", QVariant(), "O campo CFOP não foi informado!", "0:CODIGO_NATUREZA_OPERACAO"},
        {false, "CODIGO_NATUREZA_OPERACAO", 1353, "Natureza de Operação inexistente !", "0:CODIGO_NATUREZA_OPERACAO"},
        {true, "CODIGO_VEICULO", 997752, "É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.mensagem);
        // Updated before abre(), so the newly created list works under this case's setting.
        sql(QStringLiteral("update orbex_ven.parametros set utiliza_cte = %1 where codigo_empresa = 1").arg(c.cte ? 1 : 0));
        auto& l = abre();
        db::Query& q = l.Q_Fretes;
        ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_CTRC"), 7751));
        q.Edit();
        // Complete for an electronic bill.
        q.FieldByName(QStringLiteral("TOTAL_FATURA")).SetAsFloat(1000);
        q.FieldByName(QStringLiteral("SITUACAO_TRIBUTACAO_ICMS")).SetAsString(QStringLiteral("00"));
        q.FieldByName(QStringLiteral("CODIGO_VEICULO")).SetAsInteger(997751);
        q.FieldByName(QString::fromLatin1(c.coluna)).SetValue(c.valor);
        seam.messages.clear();
        mostrado.clear();
        EXPECT_THROW(q.Post(), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(mostrado, QLatin1String(c.mostrado));
        // A refused post leaves the row in edit, so the user can correct the field and try again.
        // The Cancel below drops the edit before the next round frees the list.
        EXPECT_EQ(q.State(), db::DataSetState::Edit);
        q.Cancel();
    }
}

TEST_F(FretesCTRC, AlterOpensTheEditorOnTheListsRowAndAFailedCheckShowsItsPage) {
    auto& l = abre();
    // Altering 7751 without its delivery city: the save stops on the editor's page of
    // collection and delivery, and nothing is stored.
    ASSERT_TRUE(l.Q_Fretes.Locate(QStringLiteral("NUMERO_CTRC"), 7751));
    int pagina = -1;
    bool recusado = false;
    // Runs while the modal editor is open, inside B_AlteraClick, so the locals captured by
    // reference are still alive.
    seam.OnShowModal([&](QWidget& w) {
        auto& e = dynamic_cast<TF_Fretes_CTRC_Detalhe&>(w);
        // The editor works on the list's own query, not on a copy: a field cleared through the
        // list here is what the editor tries to save.
        EXPECT_EQ(e.MainTable, &l.Q_Fretes);
        EXPECT_EQ(l.Q_Fretes.State(), db::DataSetState::Edit);
        // Starting from page 0 makes the later page 1 proof that the failed check moved the editor
        // there.
        e.PageControl1->SetActivePageIndex(0);
        l.Q_Fretes.FieldByName(QStringLiteral("ID_CIDADE_ENTREGA")).Clear();
        try {
            // The refusal leaves the click as an EAbort. It is caught here so that the editor can
            // be closed as a user would do after reading the message.
            e.B_Grava->Click();
        } catch (const db::EAbort&) {
            recusado = true;
        }
        pagina = e.PageControl1->ActivePageIndex();
        return int(ui::mrCancel);
    });
    // Two answers are queued in the order they will be asked: OK for the check's message, then No
    // to the question about saving the changes on closing.
    seam.AnswerMessage(ui::mrOk);
    seam.AnswerMessage(ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
    l.B_AlteraClick(l.B_Altera);
    EXPECT_TRUE(recusado);
    EXPECT_EQ(pagina, 1);
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("O campo Local de Entrega não foi informado!")));
    // The global editor pointer must be cleared on closing, or a later opening could use a form
    // that is gone.
    EXPECT_EQ(F_Fretes_CTRC_Detalhe, nullptr);
    EXPECT_EQ(base.scalar(QStringLiteral("select id_cidade_entrega from orbex_pec.frete_ctrc where id_frete_ctrc = 997751")).toInt(), 997752);
    EXPECT_EQ(listados(), QStringLiteral("7751,7752"));
}

TEST_F(FretesCTRC, TheTripAndSintegraConfirmationsStopThePostOnNo) {
    // The trip's plate and driver 5 do not match the bill, which raises the first question. The
    // category with REGISTRO_70 set, named in the sales parameters, raises the second; the fixture
    // leaves that parameter null, so other tests are never asked.
    sql(QStringLiteral("insert into orbex_ven.viagem_transportadora (id_viagem_transportadora, placa_veiculo, codigo_motorista)"
                       "  values (997751, 'OUTRA 1A11', 5);"
                       "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, registro_70) values (997751, 'FRETE', 1);"
                       "update orbex_ven.parametros set categoria_frete_saida = 997751 where codigo_empresa = 1"));
    const QString viagem = QStringLiteral("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ");
    const QString sintegra = QStringLiteral(
        "A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para gerar o arquivo 70 do "
        "Sintegra,e está faltando informar alguns campos referente a nota fiscal transportada, essas informações são necessárias para "
        "geração do Sintegra. Deseja Continuar? ");
    // The answers given and the questions asked.
    const struct {
        // Answers in the order of the questions. A No to the first ends the post before the second
        // is asked; the bill is posted only after two Yes.
        std::vector<int> respostas;
        bool gravado;
    } casos[] = {{{ui::mrNo}, false}, {{ui::mrYes, ui::mrNo}, false}, {{ui::mrYes, ui::mrYes}, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respostas.size());
        auto& l = abre();
        db::Query& q = l.Q_Fretes;
        ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_CTRC"), 7751));
        q.Edit();
        q.FieldByName(QStringLiteral("ID_VIAGEM_TRANSPORTADORA")).SetAsInteger(997751);
        q.FieldByName(QStringLiteral("PLACA")).SetAsString(QStringLiteral("HRT 4B51"));
        seam.messages.clear();
        for (int r : c.respostas) seam.AnswerMessage(r);
        if (c.gravado) {
            // Posted to the query's cache only, with no ApplyUpdates, so the stored bill is
            // untouched.
            q.Post();
            EXPECT_EQ(q.State(), db::DataSetState::Browse);
        } else {
            EXPECT_THROW(q.Post(), db::EAbort);
            q.Cancel();
        }
        QStringList esperadas{viagem};
        if (c.respostas.size() == 2) esperadas << sintegra;
        EXPECT_EQ(seam.Texts(), esperadas);
        // No answer may be left over; together with the message list this shows that the questions
        // and the answers match one to one.
        EXPECT_EQ(seam.PendingAnswers(), 0);
    }
}

TEST_F(FretesCTRC, DeleteRemovesOnlyPendingBillsAndRefusesTheWholeSelectionOtherwise) {
    auto& l = abre();
    filtra(true, true, false);
    // The delete right is read again when the action runs: taken away after the list
    // was shown, nothing is asked or deleted.
    sql(QStringLiteral("insert into orbex.usuario_permissao (usuario, no_delete) values ('OPERADOR', 1)"));
    seleciona({7751});
    l.B_ExcluiClick(l.B_Exclui);
    // Without the right the action ends silently, before the confirmation; the button is then
    // disabled to match.
    EXPECT_TRUE(seam.Texts().isEmpty());
    EXPECT_FALSE(l.B_Exclui->Enabled());
    sql(QStringLiteral("delete from orbex.usuario_permissao"));
    seleciona({7751, 7753});
    // Moves the current row back to the pending bill while both stay selected. seleciona() left
    // the issued 7753 current, and the delete button follows the current bill.
    l.Q_Fretes.Locate(QStringLiteral("NUMERO_CTRC"), 7751);
    seam.AnswerMessage(ui::mrYes);
    // The confirmation was answered Yes, so it is the situation check that stops the action. 7751
    // could have been deleted but must remain: one unsuitable bill refuses the whole selection.
    EXPECT_THROW(l.B_ExcluiClick(l.B_Exclui), db::EAbort);
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("O CTRC 7753 não está pendente e não pode ser excluído! Nenhum frete foi excluído."));
    EXPECT_EQ(situacoes(), QStringLiteral("7751P0,7752P0,7753I0,7754C0,7755P0,7756P0"));
    seleciona({7751, 7752});
    seam.AnswerMessage(ui::mrYes);
    l.B_ExcluiClick(l.B_Exclui);
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(situacoes(), QStringLiteral("7753I0,7754C0,7755P0,7756P0"));
    // The filter still shows pending and printed bills of today, so the issued 7753 is the only
    // one left.
    EXPECT_EQ(listados(), QStringLiteral("7753"));
    // The transported invoices go with their bill.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_pec.frete_ctrc_nota where id_frete_ctrc in (997751, 997752)")).toInt(), 0);
    // The delete button follows the current bill.
    EXPECT_FALSE(l.B_Exclui->Enabled());
    EXPECT_FALSE(l.B_Exclui->Enabled());
}

TEST_F(FretesCTRC, CancelAsksFirstThenCancelsEachSelectedBillNotYetCancelled) {
    auto& l = abre();
    filtra(true, true, true);
    // Nothing is selected yet, but this action confirms first and looks at the selection
    // afterwards, so an answer is needed even here.
    seam.AnswerMessage(ui::mrYes);
    l.B_CancelaClick(l.B_Cancela);
    EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("Deseja Realmente Cancelar o CTRC ???"),
                                         QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !")}));
    // 7754 is already cancelled. It is passed over without an error, and the log below shows a
    // single call, for 7753.
    seleciona({7753, 7754});
    seam.AnswerMessage(ui::mrYes);
    l.B_CancelaClick(l.B_Cancela);
    EXPECT_EQ(situacoes(), QStringLiteral("7751P0,7752P0,7753C0,7754C0,7755P0,7756P0"));
    EXPECT_EQ(chamadas("PKG_FRETE_CTRC.CANCELA_FRETE"), QStringLiteral("997753"));
}

TEST_F(FretesCTRC, ReturnToPendingUndoesTheDocumentsOfEachBillThatIsNotPending) {
    auto& l = abre();
    filtra(true, true, true);
    // Unlike cancelling, this action looks at the selection first, so no question comes up and no
    // answer is queued.
    l.B_LiberaClick(l.B_Libera);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !")});
    // One pending, one issued and one cancelled bill. The pending one is skipped: no package call
    // is logged for it and its ALTERADO stays 0, while the other two return to P and are marked.
    seleciona({7751, 7753, 7754});
    seam.AnswerMessage(ui::mrYes);
    l.B_LiberaClick(l.B_Libera);
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Deseja Voltar o Frete para a Situação Pendente ???"));
    EXPECT_EQ(situacoes(), QStringLiteral("7751P0,7752P0,7753P0,7754P0,7755P0,7756P0"));
    EXPECT_EQ(chamadas("PKG_FRETE_CTRC.DESFAZER_NOTA"), QStringLiteral("997753;997754"));
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(alterado::text, ',' order by numero_ctrc) from orbex_pec.frete_ctrc"
                                         " where id_frete_ctrc in (997751, 997753, 997754)"))
                  .toString(),
              QStringLiteral("0,1,1"));
}

TEST_F(FretesCTRC, EachBillsTitlesFollowItsOwnClassification) {
    // 7751 is affiliated (its payer, the sender, and the freight supplier are group
    // companies); 7752 has an outside payer.
    auto& l = abre();
    // Both tests take the bill's id, not its number, and classify that bill alone. The supplier's
    // CNPJ is stored with punctuation and the sender's without, so the comparison must go by
    // digits.
    EXPECT_TRUE(l.Coligada(997751));
    EXPECT_FALSE(l.Terceiros(997751));
    EXPECT_FALSE(l.Coligada(997752));
    EXPECT_TRUE(l.Terceiros(997752));
    seleciona({7751, 7752});
    // The payable due date is left unset on purpose; generation then uses today. The codes are
    // texts, as the dialog delivers them.
    TituloFrete t;
    t.objeto_custo = QStringLiteral("31");
    t.observacao = QStringLiteral("frete coligada");
    t.empenho_pagar = QStringLiteral("441");
    t.objeto_custo_receber = QStringLiteral("32");
    t.especie_cobranca_receber = QStringLiteral("3");
    t.vencimento_receber = QDateTime(QDate(2027, 1, 20), QTime(0, 0));
    t.observacao_receber = QStringLiteral("frete terceiro");
    t.empenho_receber = QStringLiteral("551");
    respondeTitulos(t);
    ASSERT_TRUE(l.SolicitaTitulos());
    // With 0 the bills end as issued (I); the test below passes 1 and its bill stays pending.
    l.GeraNotaTitulos(0);
    const QString hoje = DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    // The affiliated bill gets an incoming invoice (titles are not configured) and no
    // receivable; the outside payer's bill a receivable title only.
    EXPECT_EQ(chamadas("PKG_FRETE_CTRC.GERA_NOTA"), QStringLiteral("997751|31|frete coligada|%1|0|0|%1||0|441;"
                                                                   "997752|0||%1|32|3|20/01/2027|frete terceiro|551|0")
                                                        .arg(hoje));
    EXPECT_EQ(situacoes(), QStringLiteral("7751I0,7752I0,7753I0,7754C0,7755P0,7756P0"));
    // The inner joins demand both documents: if the invoice or the payable title were missing, no
    // row would come back. The invoice takes the bill's number 7751 and its total of 150.00.
    EXPECT_EQ(base.scalar(QStringLiteral("select n.nota_entrada || '|' || n.codigo_fornecedor || '|' || n.valor_total || '|' || t.origem"
                                         " || '|' || t.valor || '|' || t.codigo_empenho || '|' || t.codigo_objeto_custo"
                                         " from orbex_pec.frete_ctrc f join orbex_mat.nota_entrada n on n.sequencial_nota_entrada ="
                                         " f.sequencial_nota_entrada join orbex_fin.titulo_pagar t on t.sequencial_titulo_pagar ="
                                         " f.sequencial_titulo_pagar where f.id_frete_ctrc = 997751"))
                  .toString(),
              QStringLiteral("7751|997751|150.00|M|150.00|441|31"));
    // Customer 997751 is the recipient's entity, so the title is charged to the payer of 7752. The
    // last part confirms that no payable title was created beside it.
    EXPECT_EQ(base.scalar(QStringLiteral("select r.codigo_cliente || '|' || r.valor || '|' || r.id_especie_cobranca || '|' ||"
                                         " to_char(r.data_vencimento, 'DD/MM/YYYY') || '|' || (f.sequencial_titulo_pagar is null)"
                                         " from orbex_pec.frete_ctrc f join orbex_fin.titulo_receber r on r.sequencial_titulo_receber ="
                                         " f.sequencial_titulo_receber where f.id_frete_ctrc = 997752"))
                  .toString(),
              QStringLiteral("997751|320.50|3|20/01/2027|true"));
    // Back to pending, the documents are gone.
    seleciona({7751, 7752});
    seam.AnswerMessage(ui::mrYes);
    l.B_LiberaClick(l.B_Libera);
    // Counts cannot be negative, so a sum of 0 means that the invoice, the payable and the
    // receivable are each gone.
    EXPECT_EQ(base.scalar(QStringLiteral("select (select count(*) from orbex_mat.nota_entrada where codigo_fornecedor = 997751) +"
                                         " (select count(*) from orbex_fin.titulo_pagar where codigo_fornecedor = 997751) +"
                                         " (select count(*) from orbex_fin.titulo_receber where codigo_cliente = 997751)"))
                  .toInt(),
              0);
}

TEST_F(FretesCTRC, ConfiguredTitlesGiveThePayableTitleAndTheAffiliatedBillAReceivable) {
    // The nature does not include the payable title: its cost object may stay empty.
    sql(QStringLiteral("update orbex.config_orbex set gerar_titulo_frete_ctrc = 1;"
                       "update orbex_pec.natureza_carga set inclui_titulo_pagar = 0 where id_natureza_carga = 997751"));
    auto& l = abre();
    seleciona({7751});
    // No cost object is given. That is accepted here because the nature of cargo no longer
    // includes the payable title; with the fixture's setting the prompt would refuse it.
    TituloFrete t;
    t.empenho_pagar = QStringLiteral("441");
    t.vencimento_pagar = QDateTime(QDate(2027, 2, 10), QTime(0, 0));
    t.especie_cobranca_receber = QStringLiteral("3");
    t.vencimento_receber = QDateTime(QDate(2027, 2, 20), QTime(0, 0));
    respondeTitulos(t);
    ASSERT_TRUE(l.SolicitaTitulos());
    l.GeraNotaTitulos(1);
    // Both sides are filled for one bill this time. Data left out of the dialog reaches the
    // package as empty arguments, not as the 0 used for a side that does not apply.
    EXPECT_EQ(chamadas("PKG_FRETE_CTRC.GERA_NOTA"), QStringLiteral("997751|||10/02/2027||3|20/02/2027|||441"));
    // No incoming invoice is linked, and the payable has origin D where the invoice route gave M.
    // The receivable goes to customer 997752, the sender, since the sender pays 7751.
    EXPECT_EQ(base.scalar(QStringLiteral("select t.origem || '|' || (f.sequencial_nota_entrada is null) || '|' ||"
                                         " to_char(t.data_vencimento, 'DD/MM/YYYY') || '|' || r.codigo_cliente || '|' || f.situacao"
                                         " from orbex_pec.frete_ctrc f join orbex_fin.titulo_pagar t on t.sequencial_titulo_pagar ="
                                         " f.sequencial_titulo_pagar join orbex_fin.titulo_receber r on r.sequencial_titulo_receber ="
                                         " f.sequencial_titulo_receber where f.id_frete_ctrc = 997751"))
                  .toString(),
              QStringLiteral("D|true|10/02/2027|997752|P"));
}

TEST_F(FretesCTRC, TheTitlePromptRefusesACancelAndMissingData) {
    auto& l = abre();
    // The second case gives the collection kind but no cost object, which 7751 needs. The third
    // has the cost object, yet 7752 is also selected and needs receivable data, so the prompt must
    // look at the whole selection and not just at the first bill.
    const struct {
        std::initializer_list<int> bills;
        int resultado;
        const char* objeto;
        const char* especie;
        const char* mensagem;
    } casos[] = {
        {{7751}, ui::mrCancel, "", "", "Processo Cancelado!\rO frete não será impresso."},
        {{7751}, ui::mrOk, "", "3", "Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será impresso."},
        {{7751, 7752}, ui::mrOk, "31", "", "Dados para o Titulo a Receber não informados!\rO frete não será impresso."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        seleciona(c.bills);
        TituloFrete t;
        t.objeto_custo = QLatin1String(c.objeto);
        t.especie_cobranca_receber = QLatin1String(c.especie);
        respondeTitulos(t, c.resultado);
        seam.messages.clear();
        EXPECT_FALSE(l.SolicitaTitulos());
        EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    // A bill neither affiliated nor with an outside payer needs no prompt.
    sql(QStringLiteral("update orbex_ven.parametros set gerar_receber_frete_terceiro = 0 where codigo_empresa = 1"));
    seleciona({7752});
    EXPECT_FALSE(l.PrecisaTitulos());
    EXPECT_TRUE(l.SolicitaTitulos());
}

TEST_F(FretesCTRC, GenerationChecksEverythingBeforeTheFirstBill) {
    auto& l = abre();
    seleciona({7751, 7752});
    // 7751 needs the payable data and 7752 the receivable data. The last case is wrong only for
    // the second bill, yet the first must not get documents either, so the codes have to be
    // checked before the loop over the bills starts.
    const struct {
        const char* sql;
        const char* empenhoPagar;
        const char* especie;
        const char* mensagem;
    } casos[] = {
        {"update orbex_ven.parametros set fornecedor_titulo_frete = null where codigo_empresa = 1", "441", "3",
         "Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC"},
        {"select 1", "44x", "3", "A Conta do Título a Pagar informado nos dados do título não é válido. Nenhum documento foi gerado."},
        {"select 1", "", "3", "A Conta do Título a Pagar informado nos dados do título não é válido. Nenhum documento foi gerado."},
        {"select 1", "441", "três",
         "A Espécie de Cobrança do Título a Receber informado nos dados do título não é válido. Nenhum documento foi gerado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Restores the supplier first and then applies the case's own statement, so the first
        // case's null does not leak into the next ones. "select 1" changes nothing.
        sql(QStringLiteral("update orbex_ven.parametros set fornecedor_titulo_frete = 997751 where codigo_empresa = 1;") +
            QLatin1String(c.sql));
        // Sets the form's fields directly, bypassing the dialog and its own checks, so that
        // generation's checks are what is tested.
        l.empenho_pagar = QString::fromUtf8(c.empenhoPagar);
        l.especie_cobranca_receber = QString::fromUtf8(c.especie);
        seam.messages.clear();
        EXPECT_THROW(l.GeraNotaTitulos(0), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(chamadas("PKG_FRETE_CTRC.GERA_NOTA"), QString());
        EXPECT_EQ(situacoes(), QStringLiteral("7751P0,7752P0,7753I0,7754C0,7755P0,7756P0"));
    }
}

TEST_F(FretesCTRC, ReleaseForCteIssueChecksEachBillsInvoicesAndReleasesEachBill) {
    sql(QStringLiteral("update orbex_ven.parametros set utiliza_cte = 1, identificacao_ambiente_cte = 2 where codigo_empresa = 1"));
    auto& l = abre();
    filtra(true, true, false);
    ASSERT_TRUE(l.b_liberar_emissao->Visible());
    EXPECT_EQ(l.b_liberar_emissao->Caption(), QStringLiteral("Libera&r p/ Emissão"));
    // 7753 carries no transported invoice: nothing is released.
    seleciona({7751, 7753});
    // 7751 has an invoice and comes first in the selection, but it must not be released before
    // 7753 has been checked. No title dialog is answered because the action stops before the
    // prompt.
    EXPECT_THROW(l.b_liberar_emissaoClick(l.b_liberar_emissao), db::EAbort);
    EXPECT_EQ(seam.Texts(),
              QStringList{QStringLiteral("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!")});
    EXPECT_EQ(situacoes(), QStringLiteral("7751P0,7752P0,7753I0,7754C0,7755P0,7756P0"));
    // Both carry invoices: each gets its documents by its own classification and is
    // released; neither is issued.
    seleciona({7751, 7752});
    TituloFrete t;
    t.objeto_custo = QStringLiteral("31");
    t.empenho_pagar = QStringLiteral("441");
    t.especie_cobranca_receber = QStringLiteral("3");
    respondeTitulos(t);
    l.b_liberar_emissaoClick(l.b_liberar_emissao);
    // Release sets LIBERADO to 1 and leaves the situation at P; issuing is a separate step.
    EXPECT_EQ(situacoes(), QStringLiteral("7751P1,7752P1,7753I0,7754C0,7755P0,7756P0"));
    // One separator between calls means exactly two calls, one for each selected bill.
    EXPECT_EQ(chamadas("PKG_FRETE_CTRC.GERA_NOTA").count(QLatin1Char(';')), 1);
    ASSERT_TRUE(l.Q_Fretes.Locate(QStringLiteral("NUMERO_CTRC"), 7751));
    // The caption follows the current bill: on a released one the same button offers the way back
    // to alteration.
    EXPECT_EQ(l.b_liberar_emissao->Caption(), QStringLiteral("Libera&r p/ Alteração"));
}

TEST_F(FretesCTRC, ABillThatNeedsNoTitlesIsReleasedWithoutAPromptOrDocuments) {
    // 7752 is neither affiliated nor, without gerar_receber_frete_terceiro, paid outside.
    sql(QStringLiteral("update orbex_ven.parametros set utiliza_cte = 1, identificacao_ambiente_cte = 2,"
                       "  gerar_receber_frete_terceiro = 0 where codigo_empresa = 1"));
    auto& l = abre();
    seleciona({7752});
    l.b_liberar_emissaoClick(l.b_liberar_emissao);
    // No dialog answer was queued, so the absence of shown forms and messages proves that the
    // release went straight through.
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_TRUE(seam.Texts().isEmpty());
    EXPECT_EQ(chamadas("PKG_FRETE_CTRC.GERA_NOTA"), QString());
    EXPECT_EQ(situacoes(), QStringLiteral("7751P0,7752P1,7753I0,7754C0,7755P0,7756P0"));
}

TEST_F(FretesCTRC, ReleaseForAlterationStopsAtAnAuthorisedBillKeepingTheOnesBefore) {
    // Both bills start as released, so the button works in the alteration direction. Only 7752 has
    // SITUACAO_CTE A, the state that blocks the way back.
    sql(QStringLiteral("update orbex_ven.parametros set utiliza_cte = 1, identificacao_ambiente_cte = 2 where codigo_empresa = 1;"
                       "update orbex_pec.frete_ctrc set liberado = 1 where id_frete_ctrc in (997751, 997752);"
                       "update orbex_pec.frete_ctrc set situacao_cte = 'A' where id_frete_ctrc = 997752"));
    auto& l = abre();
    seleciona({7751, 7752});
    seam.AnswerMessage(ui::mrYes);
    EXPECT_THROW(l.b_liberar_emissaoClick(l.b_liberar_emissao), db::EAbort);
    EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("Deseja Liberar o Frete para alteração ???"),
                                         QStringLiteral("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!")}));
    // Here the bills are handled one after another, not all or nothing as in deletion: 7751 is
    // already back to 0 and stays so, while 7752 keeps its 1.
    EXPECT_EQ(situacoes(), QStringLiteral("7751P0,7752P1,7753I0,7754C0,7755P0,7756P0"));
    EXPECT_EQ(chamadas("PKG_FRETE_CTRC.DESFAZER_NOTA"), QStringLiteral("997751"));
}

TEST_F(FretesCTRC, ButtonStatesFollowTheBillAndTheCteEnvironment) {
    const struct {
        // Pasted as it stands into a row assignment, so the text must hold two SQL values in this
        // order; "0, null" gives utiliza_cte = 0 with no environment.
        const char* cte;       // utiliza_cte, ambiente
        int numero;
        bool exclui, imprime, libera, cancela, visualiza, liberaEmissao;
    } casos[] = {
        {"0, null", 7751, true, true, false, false, true, false},
        {"0, null", 7753, false, false, true, true, true, false},
        {"1, 2", 7753, false, false, true, true, true, true},
        {"1, 1", 7753, false, false, false, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cte) + " " + std::to_string(c.numero));
        sql(QStringLiteral("update orbex_ven.parametros set (utiliza_cte, identificacao_ambiente_cte) = (%1) where codigo_empresa = 1")
                .arg(QLatin1String(c.cte)));
        auto& l = abre();
        filtra(true, true, true);
        ASSERT_TRUE(l.Q_Fretes.Locate(QStringLiteral("NUMERO_CTRC"), c.numero));
        EXPECT_EQ(l.B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(l.B_Libera->Enabled(), c.libera);
        EXPECT_EQ(l.B_Cancela->Enabled(), c.cancela);
        // This button shares the cancel button's state, so both are compared with the same column
        // of the table.
        EXPECT_EQ(l.SpeedButton1->Enabled(), c.cancela);
        EXPECT_EQ(l.B_Visualiza->Enabled(), c.visualiza);
        EXPECT_EQ(l.b_liberar_emissao->Visible(), c.liberaEmissao);
        if (QLatin1String(c.cte) != QLatin1String("1, 1")) {
            EXPECT_EQ(l.B_Print->Enabled(), c.imprime);
        }
    }
}

}  // namespace
