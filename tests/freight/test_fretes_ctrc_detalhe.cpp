// The freight-bill editor, headless on a fresh clone of the stand-in plant, on the
// freight-bill list's own dataset (the list's defaults and save checks run as they do
// from the list's buttons).
//
// Fixture: sender 997801 (state MS, city 997801) and recipient 997802 (state SP, city
// 997802); nature of cargo 997801; outgoing CFOP 5353 and the freight nature MS -> SP
// giving it; company 1's freight prices 997801 (80.00 a ton, toll 15.00, meal) and
// 997802 (100.00 a ton, toll 25.00, tallow), company 2's price 997803; vehicle 997801
// of brand 997801.

#include <gtest/gtest.h>

#include <functional>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/freight/U_Fretes_CTRC.h"
#include "src/freight/U_Fretes_CTRC_Detalhe.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Exercises the freight-bill editor over the dataset of a real list form, so the defaults and save
// checks come from the list while look-ups and sums come from the editor. SetUp stores the
// reference rows first, then opens the list and creates the editor on it. The tests go through
// edita, which answers the editor's modal window with the steps given and then clicks save. An
// EAbort from the steps or from the save sets recusado and drops the pending changes. Tests that
// insert bills of their own must refresh the list before they locate them.
class FretesCTRCDetalhe : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before the forms exist, so the list opens on these parameters. Companies 1, 2 and
        // 3 start alike, without CT-e and with shared numbering, and a test then changes only the
        // columns it is about. Rows the template may already hold are skipped with "on conflict do
        // nothing".
        base.exec(QStringLiteral(
            "insert into orbex_mat.estado (uf, nome) values ('MS', 'Mato Grosso do Sul'), ('SP', 'São Paulo') on conflict do nothing;"
            "insert into orbex_fin.cidade (id_cidade, descricao, uf) values (997801, 'CAMPO GRANDE', 'MS'), (997802, 'SAO PAULO', 'SP');"
            "insert into orbex_fin.cep (cep, codigo_cidade) values ('79000-801', 997801), ('01000-802', 997802);"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, uf, cep, endereco, numero, cpf_cnpj, rg_inscricao, tipo_entidade)"
            "  values (997801, 997801, 'FRIGORIFICO REMETENTE', 'MS', '79000-801', 'RUA A', '10', '11.111.111/0001-11', '28001', 'J'),"
            "         (997802, 997802, 'MERCADO DESTINO', 'SP', '01000-802', 'RUA B', '20', '22.222.222/0001-22', '11002', 'J');"
            "insert into orbex_pec.natureza_carga (id_natureza_carga, descricao_natureza) values (997801, 'CARNE BOVINA');"
            "insert into orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao) values (5353, 'FRETE', 'S')"
            "  on conflict do nothing;"
            "insert into orbex_ven.natureza_operacao_frete values (997801, 'MS', 'SP', 5353);"
            "insert into orbex_pec.preco_frete values (997801, 1, 'SAO PAULO', 2, 80.00, 15.00), (997802, 1, 'CAMPINAS', 3, 100.00, 25.00),"
            "  (997803, 2, 'OUTRA EMPRESA', 1, 50.00, 5.00);"
            "insert into orbex_fro.marca values (997801, 'VOLVO CAMINHOES DO BRASIL');"
            "insert into orbex_fro.equipamento (id_equipamento, placa, uf, descricao, id_marca, placa_carreta)"
            "  values (997801, 'ABC1D23', 'MS', 'CAMINHAO BAU', 997801, 'XYZ9K87');"
            "insert into orbex_ven.parametros (codigo_empresa) values (1), (2), (3) on conflict do nothing;"
            "update orbex_ven.parametros set utiliza_cte = 0, identificacao_ambiente_cte = null, controla_ctrc_empresa = 0,"
            "  icms_pago_tomador = 0, observacao_ctrc = 'TRANSPORTE SOB RESPONSABILIDADE DO REMETENTE', categoria_frete_saida = null"
            " where codigo_empresa in (1, 2, 3)"));
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        lista = ui::Create<TF_Fretes_CTRC>(nullptr);
        // The list of company 1 today, opened as its show does.
        lista->DBLookupComboBox1->SetKeyValue(1);
        // Both ends of the period are today, so a test's own bill needs data_emissao =
        // current_date to appear in the list.
        lista->AdrockDateTimeEdit1->SetDate(QDate::currentDate());
        lista->AdrockDateTimeEdit2->SetDate(QDate::currentDate());
        // The parameters are opened before the filter is run, the order in which the list opens
        // itself.
        lista->AbreParametros();
        lista->FiltrarTipo();
        editor = ui::Create<TF_Fretes_CTRC_Detalhe>(lista);
        editor->Empresa = 1;
        // The list's save checks report a missing field through this callback, with the page and
        // the column. Here it turns the editor to that page, which is what the test of the checks
        // looks at.
        lista->MostraCampo = [this](int pagina, const QString& campo) {
            editor->PageControl1->SetActivePageIndex(pagina);
            editor->MostraCampo(campo);
        };
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        // The editor was created with the list as its owner and works on the list's dataset, so it
        // is freed first.
        editor->Free();
        lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal5 = nullptr;
    }

    // The editor on a new bill (or the current one) with `passos`, then its save; a
    // refused save leaves without saving.
    void edita(bool novo, const std::function<void(TF_Fretes_CTRC_Detalhe&, db::Query&)>& passos) {
        // Capturing by reference is sound because the handler runs inside NovoRegistro or
        // AlteraRegistro, before edita returns.
        seam.OnShowModal([&](QWidget& janela) {
            auto& e = dynamic_cast<TF_Fretes_CTRC_Detalhe&>(janela);
            try {
                passos(e, *e.MainTable);
                e.B_Grava->Click();
            } catch (const db::EAbort&) {
                // Only ever set to true here; a test that checks it case by case has to reset it
                // first.
                recusado = true;
                // Cancel drops the edit in progress and CancelUpdates the changes still held in
                // the dataset. Without both, the next case of a loop would start on the leftovers
                // of this one.
                e.MainTable->Cancel();
                e.MainTable->CancelUpdates();
            }
            return int(ui::mrOk);
        });
        // For an existing bill the editor opens on the list's current row, so the caller must
        // locate it beforehand.
        if (novo)
            editor->NovoRegistro(lista->Q_Fretes);
        else
            editor->AlteraRegistro(lista->Q_Fretes);
    }
    static void campo(db::Query& q, const char* nome, const QVariant& valor) { q.FieldByName(QString::fromLatin1(nome)).SetValue(valor); }
    // Returns the raw value, so a test can tell null from zero or an empty text.
    static QVariant valor(db::Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).Value(); }
    // Everything a bill without CT-e needs.
    static void completa(TF_Fretes_CTRC_Detalhe& e, db::Query& q) {
        // Each value is followed by its Exit handler, since setting the dataset field alone runs
        // no look-up. Sender and recipient come first because the cargo step needs both states: MS
        // to SP gives CFOP 5353.
        campo(q, "ID_ENTIDADE_REMETENTE", 997801);
        e.RemetenteExit(e.DBNumEdit6);
        campo(q, "ID_ENTIDADE_DESTINATARIO", 997802);
        e.DestinatarioExit(e.DBNumEdit8);
        campo(q, "ID_NATUREZA_CARGA", 997801);
        // ASSERT_TRUE only leaves this helper, not the test that called it; the steps after the
        // call still run.
        ASSERT_TRUE(e.NaturezaCargaExit(e.DBNumEdit9));
        campo(q, "ID_CIDADE_COLETA", 997801);
        campo(q, "ID_CIDADE_ENTREGA", 997802);
    }
    void sql(const QString& comando) { base.exec(comando); }
    QVariant escalar(const QString& consulta) { return base.scalar(consulta); }

    TestDatabase base;
    // Initialized from base, so it has to be declared after it; it is also destroyed before it.
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_Fretes_CTRC* lista = nullptr;
    TF_Fretes_CTRC_Detalhe* editor = nullptr;
    bool recusado = false;
};

TEST_F(FretesCTRCDetalhe, TheNextNumberFollowsTheCompanysNumberingInEachCteCase) {
    // Company 1 (shared numbering) holds up to 40, company 2 (shared) up to 70, company 3
    // (own numbering) up to 90.
    sql(QStringLiteral("insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc) values"
                       "  (997801, 1, 40), (997802, 2, 70), (997803, 3, 90);"
                       "update orbex_ven.parametros set controla_ctrc_empresa = 1 where codigo_empresa = 3"));
    // The switches go in as arguments, but which other companies share the numbering is read from
    // the database. Shared numbering therefore gives max(40, 70) + 1 = 71 and leaves out company
    // 3's 90, as that company now numbers on its own.
    const struct {
        const char* caso;
        int empresa;
        // An empty QVariant plays the null column. An empty numbering switch counts as shared, and
        // an empty environment counts as homologation: 71 for company 1 and 91 for company 3.
        QVariant controla, utilizaCte, ambiente;
        // In production only the company's own bills count, hence 40 + 1 = 41 for company 1
        // although company 2 is at 70.
        double esperado;
    } casos[] = {
        {"shared numbering in homologation: highest of the sharing companies", 1, 0, 1, 2, 71},
        {"shared numbering, switch empty", 1, QVariant(), 0, 2, 71},
        {"own numbering in homologation", 3, 1, 0, 2, 91},
        {"CT-e in production: the database's CT-e number of the company", 1, 0, 1, 1, 41},
        {"without CT-e nor environment: as in homologation, not always 1", 1, 0, 0, QVariant(), 71},
        {"CT-e on without environment", 3, 1, 1, QVariant(), 91},
        {"a company without bills and own numbering", 2, 1, 0, QVariant(), 71},
    };
    for (const auto& c : casos) {
        // Names the case in any failure message, as the expectation is the same line for all of
        // them.
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(ProximoNumeroCTRC({c.empresa, c.controla, c.utilizaCte, c.ambiente}), c.esperado);
    }
    // A company of its own numbering without any bill starts at 1.
    sql(QStringLiteral("delete from orbex_pec.frete_ctrc where codigo_empresa = 3"));
    // With no rows the maximum is null; the result must still be 1.
    EXPECT_EQ(ProximoNumeroCTRC({3, 1, 0, QVariant()}), 1);
}

TEST_F(FretesCTRCDetalhe, ANewBillTakesKeyNumberSeriesDateAndDefaultsAndIsSaved) {
    // The bill belongs to company 2, yet company 1's new bill takes 70 + 1 = 71, because both
    // share the numbering.
    sql(QStringLiteral("insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc) values (997811, 2, 70)"));
    edita(true, [&](TF_Fretes_CTRC_Detalhe& e, db::Query& q) {
        EXPECT_GT(valor(q, "ID_FRETE_CTRC").toDouble(), 0);
        EXPECT_EQ(valor(q, "NUMERO_CTRC").toInt(), 71);
        EXPECT_EQ(valor(q, "SERIE").toString(), QStringLiteral("U"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date(), QDate::currentDate());
        EXPECT_EQ(valor(q, "QUEMPAGA").toInt(), 0);
        EXPECT_EQ(valor(q, "TIPO_PRECO").toInt(), 3);
        // InicForm is 1 on a new bill and falls to 0 when the first price is looked up; the price
        // test depends on that change.
        EXPECT_EQ(e.InicForm, 1);
        EXPECT_EQ(e.PageControl1->ActivePageIndex(), TF_Fretes_CTRC_Detalhe::PaginaCTRC);
        completa(e, q);
        // The recipient's address comes from its entity; the CFOP from the states.
        EXPECT_EQ(valor(q, "ENDERECO_DESTINATARIO").toString(), QStringLiteral("RUA B 20"));
        EXPECT_EQ(valor(q, "UF_DESTINATARIO").toString(), QStringLiteral("SP"));
        EXPECT_EQ(valor(q, "CODIGO_NATUREZA_OPERACAO").toInt(), 5353);
        EXPECT_EQ(e.LabelCidadeRemetente->Caption(), QStringLiteral("CAMPO GRANDE"));
        // Typed in lower case to show that the stored remark is in capitals.
        campo(q, "OBSERVACAO", QStringLiteral("carga fria"));
    });
    EXPECT_FALSE(recusado);
    // data_retorno is not set by the steps; the save has to fill it with today's date. The columns
    // are joined with ||, so one null among them would empty the whole text.
    EXPECT_EQ(escalar(QStringLiteral("select numero_ctrc || '|' || serie || '|' || situacao || '|' || observacao || '|' ||"
                                     " to_char(data_retorno, 'YYYY-MM-DD') from orbex_pec.frete_ctrc where id_entidade_remetente = 997801"))
                  .toString(),
              QStringLiteral("71|U|P|CARGA FRIA|") + QDate::currentDate().toString(Qt::ISODate));
}

TEST_F(FretesCTRCDetalhe, ASeriesFollowsTheCteSetUpOrTheFreightCategory) {
    sql(QStringLiteral("insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie) values (997801, 'FRETE', '7')"));
    const struct {
        const char* caso;
        // A piece of SQL placed after "set". The cases build on each other: serie_cte stays '3'
        // from the first to the last, so the second case also shows that homologation does not use
        // it.
        const char* ajuste;
        const char* serie;
    } casos[] = {
        {"CT-e in production: the CT-e series", "utiliza_cte = 1, identificacao_ambiente_cte = 1, serie_cte = '3'", "3"},
        {"homologation: the freight category's series", "utiliza_cte = 1, identificacao_ambiente_cte = 2, categoria_frete_saida = 997801", "7"},
        {"no category: U", "utiliza_cte = 0, identificacao_ambiente_cte = null, categoria_frete_saida = null", "U"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Changed while the list is already open and not refreshed here, so the editor must take
        // the new set-up into account for its next bill.
        sql(QStringLiteral("update orbex_ven.parametros set %1 where codigo_empresa = 1").arg(QLatin1String(c.ajuste)));
        edita(true, [&](TF_Fretes_CTRC_Detalhe&, db::Query& q) {
            EXPECT_EQ(valor(q, "SERIE").toString(), QLatin1String(c.serie));
            // Leaves without saving, so no case adds a bill.
            db::Abort();
        });
    }
}

TEST_F(FretesCTRCDetalhe, ANumberAlreadyUsedIsRefusedAtTheSaveAndNothingIsStored) {
    sql(QStringLiteral("insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc) values (997812, 2, 55)"));
    // The number proposed at the start is free; the clash is made afterwards by hand, so only the
    // check at the save can find it.
    edita(true, [&](TF_Fretes_CTRC_Detalhe& e, db::Query& q) {
        completa(e, q);
        // Another workstation took 55 meanwhile (shared numbering with company 2).
        campo(q, "NUMERO_CTRC", 55);
    });
    EXPECT_TRUE(recusado);
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("O número de CTRC 55 já foi utilizado por outro conhecimento! Informe outro número.")));
    // The one row is the bill inserted above for company 2; the refused bill was not stored next
    // to it.
    EXPECT_EQ(escalar(QStringLiteral("select count(*) from orbex_pec.frete_ctrc where numero_ctrc = 55")).toInt(), 1);
}

TEST_F(FretesCTRCDetalhe, TheListsChecksShowTheEditorsPageOfTheMissingField) {
    const struct {
        const char* coluna;
        const char* mensagem;
        int pagina;
    } casos[] = {
        {"ID_ENTIDADE_DESTINATARIO", "O campo Entidade do Destinatário não foi informado!", 0},
        {"ID_NATUREZA_CARGA", "O campo Natureza Carga não foi informado!", 2},
        {"ID_CIDADE_ENTREGA", "O campo Local de Entrega não foi informado!", 1},
        {"CODIGO_NATUREZA_OPERACAO", "O campo CFOP não foi informado!", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        // edita does not reset the flag, so without this line a refusal in one case would count
        // for the next.
        recusado = false;
        // Stays at -1 if no check stops the save, which matches none of the expected pages.
        int pagina = -1;
        edita(true, [&](TF_Fretes_CTRC_Detalhe& e, db::Query& q) {
            completa(e, q);
            // The bill is complete except for this one column, so the message can only come from
            // its check.
            q.FieldByName(QString::fromLatin1(c.coluna)).Clear();
            // Starts on a page other than the expected one: 0 and 2 give page 1, and 1 gives page
            // 0. Otherwise a check that turned no page would go unnoticed.
            e.PageControl1->SetActivePageIndex(1 - c.pagina % 2);
            try {
                // Called directly instead of through the button, so the active page can be read at
                // the moment of refusal.
                e.Grava();
            } catch (const db::EAbort&) {
                pagina = e.PageControl1->ActivePageIndex();
                // Passed on so that edita records the refusal and drops the changes.
                throw;
            }
        });
        EXPECT_TRUE(recusado);
        EXPECT_EQ(pagina, c.pagina);
        EXPECT_EQ(seam.Texts().last(), QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(escalar(QStringLiteral("select count(*) from orbex_pec.frete_ctrc")).toInt(), 0);
}

TEST_F(FretesCTRCDetalhe, PriceTollAndTotalsFollowTheLibraryAndTheFirstPriceKeepsTheToll) {
    edita(true, [&](TF_Fretes_CTRC_Detalhe& e, db::Query& q) {
        completa(e, q);
        // The weight is in kilograms and the prices are per ton, so 1500 counts as 1.5 in the sums
        // below.
        campo(q, "PESO_FRETE", 1500);
        // A toll typed before any price is chosen; it must survive the first price, whose own toll
        // is 15.00.
        campo(q, "VALOR_PEDAGIO", 3);
        // The first price of a new bill: value per ton and kind, not the toll.
        e.PrecoFreteEnter(e.DBNumEdit7);
        campo(q, "ID_PRECO_FRETE", 997801);
        ASSERT_TRUE(e.PrecoFreteExit(e.DBNumEdit7));
        EXPECT_EQ(e.Valor_Frete, 80.0);
        EXPECT_EQ(e.InicForm, 0);
        EXPECT_EQ(valor(q, "TIPO_PRECO").toInt(), 2);
        // The stored kind counts from 1 and the radio button from 0, so kind 2 is item 1.
        EXPECT_EQ(e.DBRadioTipoPreco->ItemIndex(), 1);  // "Farinha"
        EXPECT_EQ(e.LabelValorTonelada->Caption(), QStringLiteral("80,00"));
        // 1.5 tons at 80.00 give 120.
        EXPECT_EQ(valor(q, "VALOR_SUBTOTAL").toDouble(), 120.0);
        EXPECT_EQ(valor(q, "VALOR_PEDAGIO").toDouble(), 3.0);
        // Freight plus the typed toll: 120 + 3 = 123.
        EXPECT_EQ(valor(q, "BASE_CALCULO").toDouble(), 123.0);
        // Re-entering the same price leaves the toll alone; another one brings its toll.
        e.PrecoFreteEnter(e.DBNumEdit7);
        ASSERT_TRUE(e.PrecoFreteExit(e.DBNumEdit7));
        EXPECT_EQ(valor(q, "VALOR_PEDAGIO").toDouble(), 3.0);
        e.PrecoFreteEnter(e.DBNumEdit7);
        campo(q, "ID_PRECO_FRETE", 997802);
        ASSERT_TRUE(e.PrecoFreteExit(e.DBNumEdit7));
        // The price has really changed and this is no longer the first one, so its toll of 25.00
        // replaces the typed 3.
        EXPECT_EQ(valor(q, "VALOR_PEDAGIO").toDouble(), 25.0);
        // 1.5 tons at 100.00 give 150.
        EXPECT_EQ(valor(q, "VALOR_SUBTOTAL").toDouble(), 150.0);
        EXPECT_EQ(valor(q, "TIPO_PRECO").toInt(), 3);
        // Charges and ICMS: without ICMS paid by the taker the total ignores it.
        campo(q, "VALOR_SEC_CAT", 1.5);
        campo(q, "VALOR_OUTROS", 2.25);
        e.Calcula_Total();
        // 150 freight + 25 toll + 1.50 + 2.25 = 178.75.
        EXPECT_EQ(valor(q, "BASE_CALCULO").toDouble(), 178.75);
        campo(q, "ALIQUOTA", 12);
        e.AliquotaExit(e.DBNumEditAliquota);
        // 12% of 178.75 is 21.45, compared with a tolerance because the product need not be exact
        // in binary.
        EXPECT_NEAR(valor(q, "VALOR_ICMS").toDouble(), 21.45, 1e-9);
        e.Calcula_Total();
        // Equal to the base: company 1 has icms_pago_tomador at 0, so the 21.45 is kept in its own
        // column and not added.
        EXPECT_EQ(valor(q, "VALOR_TOTAL").toDouble(), 178.75);
        // Another company's price is not this company's.
        e.PrecoFreteEnter(e.DBNumEdit7);
        campo(q, "ID_PRECO_FRETE", 997803);
        EXPECT_FALSE(e.PrecoFreteExit(e.DBNumEdit7));
        // A refused price is removed from the bill, not left behind as an invalid key.
        EXPECT_TRUE(valor(q, "ID_PRECO_FRETE").isNull());
        EXPECT_EQ(seam.Texts().last(), QStringLiteral("Código preço frete inválido"));
        // Puts a valid price back, because edita saves after these steps. No Exit handler runs, so
        // the amounts remain those worked out above.
        campo(q, "ID_PRECO_FRETE", 997802);
    });
    EXPECT_FALSE(recusado);
    EXPECT_EQ(escalar(QStringLiteral("select valor_subtotal || '|' || valor_pedagio || '|' || base_calculo || '|' || valor_total"
                                     " from orbex_pec.frete_ctrc"))
                  .toString(),
              QStringLiteral("150.00|25.00|178.75|178.75"));
}

TEST_F(FretesCTRCDetalhe, TheTotalAddsTheIcmsWhenTheTakerPaysItAndAnExistingBillsPriceChangeBringsTheToll) {
    sql(QStringLiteral("update orbex_ven.parametros set icms_pago_tomador = 1 where codigo_empresa = 1;"
                       "insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, data_emissao, id_entidade_remetente,"
                       "  id_entidade_destinatario, id_natureza_carga, id_cidade_coleta, id_cidade_entrega, codigo_natureza_operacao,"
                       "  id_preco_frete, peso_frete, valor_subtotal, valor_pedagio, aliquota, valor_icms, uf_destinatario)"
                       " values (997821, 1, 821, current_date, 997801, 997802, 997801, 997801, 997802, 5353, 997801, 1000, 80, 4, 10, 8.4, 'SP')"));
    // The list was opened in SetUp, before this bill existed; without a new run of the filter the
    // search would not find it.
    lista->FiltrarTipo();
    ASSERT_TRUE(lista->Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), 997821));
    edita(false, [&](TF_Fretes_CTRC_Detalhe& e, db::Query& q) {
        // Showing the bill ran its price look-up: the toll stays as stored.
        EXPECT_EQ(e.InicForm, 0);
        EXPECT_EQ(e.Valor_Frete, 80.0);
        // The stored 4 is kept although price 997801 carries a toll of 15.00; opening a bill must
        // not change its amounts.
        EXPECT_EQ(valor(q, "VALOR_PEDAGIO").toDouble(), 4.0);
        EXPECT_EQ(e.LabelNomeRemetente->Caption(), QStringLiteral("FRIGORIFICO REMETENTE"));
        EXPECT_EQ(e.LabelCidadeEntrega->Caption(), QStringLiteral("SAO PAULO"));
        e.PrecoFreteEnter(e.DBNumEdit7);
        campo(q, "ID_PRECO_FRETE", 997802);
        ASSERT_TRUE(e.PrecoFreteExit(e.DBNumEdit7));
        EXPECT_EQ(valor(q, "VALOR_PEDAGIO").toDouble(), 25.0);
        // 1000 kg is one ton, at 100.00.
        EXPECT_EQ(valor(q, "VALOR_SUBTOTAL").toDouble(), 100.0);
        EXPECT_EQ(valor(q, "BASE_CALCULO").toDouble(), 125.0);
        // 125 + 8.40 = 133.40. The ICMS added is the stored amount; the price change does not work
        // it out again from the new base.
        EXPECT_NEAR(valor(q, "VALOR_TOTAL").toDouble(), 133.4, 1e-9);
    });
    EXPECT_FALSE(recusado);
    // Saving an existing bill also sets its altered mark to 1.
    EXPECT_EQ(escalar(QStringLiteral("select valor_total || '|' || alterado from orbex_pec.frete_ctrc where id_frete_ctrc = 997821")).toString(),
              QStringLiteral("133.40|1"));
}

TEST_F(FretesCTRCDetalhe, TheCfopDerivationRefusesMissingStatesOrPayer) {
    const struct {
        const char* caso;
        bool comRemetente;
        const char* ufDestinatario;
        QVariant quemPaga;
        const char* mensagem;
    } casos[] = {
        {"no sender", false, "SP", 0, "U.F. do Remetente inexistente ou não Informado!"},
        {"recipient state '-'", true, "-", 0, "U.F. do Destinatário inexistente ou não Informado!"},
        {"no payer", true, "SP", QVariant(), "Tipo de Frete(Pago/A Pagar) não Informado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        edita(true, [&](TF_Fretes_CTRC_Detalhe& e, db::Query& q) {
            // In the first case the sender is left out while the recipient's state and the payer
            // are given, so one thing is missing at a time.
            if (c.comRemetente) {
                campo(q, "ID_ENTIDADE_REMETENTE", 997801);
                e.RemetenteExit(e.DBNumEdit6);
            }
            // Written straight to the column, without the recipient's look-up, so that a state
            // such as "-" can be tried; it counts as not given.
            campo(q, "UF_DESTINATARIO", QString::fromLatin1(c.ufDestinatario));
            campo(q, "QUEMPAGA", c.quemPaga);
            campo(q, "ID_NATUREZA_CARGA", 997801);
            EXPECT_FALSE(e.NaturezaCargaExit(e.DBNumEdit9));
            // A refusal must leave the CFOP empty, so that the list's save check for it still
            // applies.
            EXPECT_TRUE(valor(q, "CODIGO_NATUREZA_OPERACAO").isNull());
            EXPECT_EQ(seam.Texts().last(), QString::fromUtf8(c.mensagem));
            db::Abort();
        });
    }
    // Neither sender nor cargo is given here, and the message is the one about the cargo: that
    // check comes before the ones on the states.
    edita(true, [&](TF_Fretes_CTRC_Detalhe& e, db::Query&) {
        EXPECT_FALSE(e.NaturezaCargaExit(e.DBNumEdit9));
        EXPECT_EQ(seam.Texts().last(), QStringLiteral("A Natureza da Carga é de preenchimento Obrigatório!"));
        db::Abort();
    });
}

TEST_F(FretesCTRCDetalhe, TheVehicleFillsBrandAndPlatesAndAnUnknownOneIsTold) {
    edita(true, [&](TF_Fretes_CTRC_Detalhe& e, db::Query& q) {
        campo(q, "CODIGO_VEICULO", 997801);
        e.VeiculoExit(e.DBEdit22);
        // Only the first 15 characters of the brand's name are taken over; the registered name is
        // longer.
        EXPECT_EQ(valor(q, "MARCA_VEICULO").toString(), QStringLiteral("VOLVO CAMINHOES"));
        EXPECT_EQ(valor(q, "PLACA").toString(), QStringLiteral("ABC1D23"));
        EXPECT_EQ(valor(q, "UF_PLACA_V").toString(), QStringLiteral("MS"));
        EXPECT_EQ(valor(q, "PLACA_CARRETA").toString(), QStringLiteral("XYZ9K87"));
        // The caption joins the vehicle's description and its plate.
        EXPECT_EQ(e.LabelDescricaoVeiculo->Caption(), QStringLiteral("CAMINHAO BAU - ABC1D23"));
        // A known vehicle locks this box, while DBEdit8 stays open for typing. The unknown vehicle
        // below unlocks it again.
        EXPECT_FALSE(e.DBEdit5->Enabled());
        EXPECT_TRUE(e.DBEdit8->Enabled());
        campo(q, "CODIGO_VEICULO", 997899);
        e.VeiculoExit(e.DBEdit22);
        EXPECT_EQ(seam.Texts().last(), QStringLiteral("O veículo informado não existe cadastrado no módulo patrimonial!"));
        EXPECT_TRUE(e.DBEdit5->Enabled());
        // Without a vehicle the plate is typed; its state must be known.
        campo(q, "CODIGO_VEICULO", QVariant());
        // XX is not a registered state, so the exit check has to refuse it.
        campo(q, "UF_PLACA_V", QStringLiteral("XX"));
        EXPECT_FALSE(e.UFPlacaExit(e.DBEdit9));
        EXPECT_EQ(seam.Texts().last(), QStringLiteral("Unidade de Federação não localizada! Verifique se foi informada corretamente."));
        db::Abort();
    });
}

TEST_F(FretesCTRCDetalhe, TheRemarkButtonsAddTheStandardRemarkAndTheTransportConditions) {
    // Two invoices share the number 7801 and differ in series; only the one with key 997801 has an
    // item, a product kept frozen.
    sql(QStringLiteral("insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, tipo_conservacao)"
                       "  values (997801, 997801, 'PICANHA', 'CONGELADO');"
                       "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao)"
                       "  values (997801, 1, 7801, '1', current_date), (997802, 1, 7801, '2', current_date);"
                       "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto)"
                       "  values (997801, 997801, 997801)"));
    edita(true, [&](TF_Fretes_CTRC_Detalhe& e, db::Query& q) {
        // 93 characters, a line break and the 44 of the standard remark would make 138, which is
        // too long. With "LINHA" it is 5 + 1 + 44 = 50, and the text is accepted.
        campo(q, "OBSERVACAO", QString(93, QLatin1Char('X')));
        e.B_InsereObservacaoClick(e.B_InsereObservacao);
        EXPECT_EQ(seam.Texts().last(), QStringLiteral("Não há espaço suficiente para colar a Observação padrão!!!"));
        // The remark must stay as it was: nothing is cut off to make room.
        EXPECT_EQ(valor(q, "OBSERVACAO").toString().size(), 93);
        campo(q, "OBSERVACAO", QStringLiteral("LINHA"));
        e.B_InsereObservacaoClick(e.B_InsereObservacao);
        EXPECT_EQ(valor(q, "OBSERVACAO").toString(), QStringLiteral("LINHA\nTRANSPORTE SOB RESPONSABILIDADE DO REMETENTE"));
        // The invoice carried is chosen by its key: number 7801 of series 2 holds no
        // frozen goods.
        campo(q, "OBSERVACAO", QVariant());
        campo(q, "NOTA_SAIDA_TRANSPORTADA", 7801);
        // The number is the same in both tries and only the key changes, so a search by number
        // could not give the two different results.
        campo(q, "SEQUENCIAL_NOTA_SAIDA", 997802);
        e.B_CondicoesEspeciaisClick(e.B_CondicoesEspeciais);
        EXPECT_EQ(valor(q, "OBSERVACAO").toString(), QString());
        campo(q, "SEQUENCIAL_NOTA_SAIDA", 997801);
        e.B_CondicoesEspeciaisClick(e.B_CondicoesEspeciais);
        // The blank at the end belongs to the text that the button inserts.
        EXPECT_EQ(valor(q, "OBSERVACAO").toString(), QStringLiteral("MANTER CONGELADO DE -25C A -15C "));
        db::Abort();
    });
}

TEST_F(FretesCTRCDetalhe, AReleasedBillOpensReadOnly) {
    // The stored freight of 50 disagrees on purpose with the price, which would give 80 for one
    // ton. A recalculation on opening would therefore show at once.
    sql(QStringLiteral("insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, data_emissao, id_entidade_remetente,"
                       "  id_entidade_destinatario, id_natureza_carga, id_cidade_coleta, id_cidade_entrega, codigo_natureza_operacao, liberado,"
                       "  id_preco_frete, peso_frete, valor_subtotal, base_calculo, valor_total)"
                       " values (997831, 1, 831, current_date, 997801, 997802, 997801, 997801, 997802, 5353, 1, 997801, 1000, 50, 50, 50)"));
    lista->FiltrarTipo();
    ASSERT_TRUE(lista->Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), 997831));
    edita(false, [&](TF_Fretes_CTRC_Detalhe& e, db::Query& q) {
        EXPECT_FALSE(e.TabSheet1->Enabled());
        EXPECT_FALSE(e.TabSheet3->Enabled());
        EXPECT_FALSE(e.GroupMercadoria->Enabled());
        EXPECT_FALSE(e.Notas->B_IncluiNota->Enabled());
        // Its price is shown, but the stored freight is not recomputed.
        EXPECT_EQ(e.Valor_Frete, 80.0);
        EXPECT_EQ(valor(q, "VALOR_SUBTOTAL").toDouble(), 50.0);
        EXPECT_EQ(valor(q, "VALOR_TOTAL").toDouble(), 50.0);
        // Leaves without a save, since the test is only about how the bill opens.
        db::Abort();
    });
}

}  // namespace
