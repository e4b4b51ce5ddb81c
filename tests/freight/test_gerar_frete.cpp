// The freight bills of a shipping list's invoices, headless on a fresh clone of the
// stand-in plant: the generation dialog in both modes (the package records the terms it
// was given) and the carrier checked before anything is written.
//
// Fixture: shipping list 997801 (paid by the sender, vehicle VOLVO ABC1D23 MS) with
// invoices 997811 (order 997801, items of 600 kg and 500 kg) and 997812 (order 997802,
// 400 kg) of company 1, whose entity is 997801 (same CNPJ, punctuated). Order 997801
// (carrier 997801, freight 120.00) has an item of 1000 kg of a product without lots in
// boxes of 1.5 kg tare; order 997802 (freight 30.00) an item of carcasses ('CCO') with
// one lot of 250 kg. Carrier 997801 takes the subcontracting sentence, 997802 does not.

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/freight/U_GerarFrete.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

class GerarFrete : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows go in as one batch. The insert into preco_frete names no columns, so its values
        // depend on the order of the table's columns. The row of parametros may already exist,
        // hence "on conflict do nothing" followed by an update that sets the two columns the tests
        // rely on in either case.
        base.exec(QStringLiteral(
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) values"
            "  (997801, 997801, 'FRIGORIFICO MODELO', '11.222.333/0001-81');"
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, uf_placa, marca_veiculo, frete)"
            "  values (997801, 1, 'ABC1D23', 'MS', 'VOLVO', 'E');"
            "insert into orbex_ven.transportadora (sequencial_transportadora, razao_social, aceita_obs_subcontrato) values"
            "  (997801, 'TRANSPORTES ALFA', 1), (997802, 'TRANSPORTES BETA', 0);"
            "insert into orbex_ven.embalagem (codigo_embalagem, descricao, peso) values (997801, 'CAIXA', 1.0);"
            "insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_embalagem,"
            "  embalagem_individual, quantidade_embalagem, tara_producao, tipo_classificacao) values"
            "  (997801, 997801, 'CORTE EMBALADO', 997801, 0.1, 2, 0.3, 'CRT'), (997802, 997802, 'CARCACA', 997801, 0.1, 2, 0.3, 'CCO');"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio, sequencial_transportadora, valor_frete)"
            "  values (997801, 7801, 1, 997801, 997801, 120.00), (997802, 7802, 1, 997801, null, 30.00);"
            "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_peso, quantidade_faturar)"
            "  values (997801, 997801, 997801, 1000, 10), (997802, 997802, 997802, 0, 0);"
            "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) values (997801, 997802, 250);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, sequencial_romaneio,"
            "  sequencial_pedido, valor_total) values (997811, 1, 7811, '1', current_date, 997801, 997801, 5000),"
            "  (997812, 1, 7812, '1', current_date, 997801, 997802, 2000);"
            "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso)"
            "  values (997811, 997811, 997801, 3, 600), (997812, 997811, 997801, 2, 500), (997813, 997812, 997802, 1, 400);"
            "insert into orbex_pec.natureza_carga (id_natureza_carga, descricao_natureza) values (997801, 'CARNE BOVINA');"
            "insert into orbex_pec.preco_frete values (997801, 1, 'SAO PAULO', 2, 80.00, 15.00);"
            "insert into orbex_ven.parametros (codigo_empresa) values (1) on conflict do nothing;"
            "update orbex_ven.parametros set calcula_frete_automatico = 0, observacao_ctrc = 'OBS PADRAO' where codigo_empresa = 1"));
        // The search form is a global that SetUp fills and TearDown frees and sets back to null,
        // so no test is left with a pointer to a freed form.
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        dialogo = ui::Create<TF_GerarFrete>(nullptr);
        // The terms of the list must be in place before FormShow, which derives the weights, the
        // payer and the sender from them.
        dialogo->Romaneio.SEQUENCIAL_ROMANEIO = 997801;
        dialogo->Romaneio.frete = QStringLiteral("E");
        dialogo->Romaneio.Empresa = 1;
        // Each entry is invoice, company and order, and matches the rows of nota_saida above.
        dialogo->Romaneio.Notas = {{997811, 1, 997801}, {997812, 1, 997802}};
    }
    void TearDown() override {
        // On a failure the messages shown so far are added to the report. They often tell why a
        // handler returned false, and they have to be read while the seam still exists.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        dialogo->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal5 = nullptr;
    }
    // Calls are joined with ';' in the order they were logged, so an expected value without ';'
    // also proves that the package was called just once. With no call the coalesce gives an empty
    // string.
    QString argumentos() {
        return base.scalar(QStringLiteral("select coalesce(string_agg(argumentos, ';' order by id_log_chamada_pacote), '')"
                                          " from orbex_pec.log_chamada_pacote where rotina = 'PKG_FRETE_CTRC.GERAR_FRETE'"))
            .toString();
    }
    int fretes() { return base.scalar(QStringLiteral("select count(*) from orbex_pec.frete_ctrc where sequencial_romaneio = 997801")).toInt(); }

    // Members are destroyed in reverse order, so the session closes before the database it was
    // opened on goes away.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_GerarFrete* dialogo = nullptr;
};

TEST_F(GerarFrete, ManualModeSendsTheTypedTermsWithKindOneAndCreatesABillPerInvoice) {
    dialogo->FormShow(dialogo);
    EXPECT_FALSE(dialogo->Automatico);
    EXPECT_TRUE(dialogo->GroupBox3->Visible());
    EXPECT_FALSE(dialogo->GroupBox4->Visible());
    // The form is 536 high with both groups, and loses the height of the group that is hidden.
    EXPECT_EQ(dialogo->ClientHeight(), 536 - dialogo->GroupBox4->Height());
    // Manual mode takes the weights of the invoices' items: 600 + 500 + 400 = 1500. The volumes
    // below are their quantities: 3 + 2 + 1 = 6.
    EXPECT_EQ(dialogo->NumEdit4->Value(), 1500.0);
    EXPECT_EQ(dialogo->NumEdit5->Value(), 1500.0);
    EXPECT_EQ(dialogo->NumEdit7->Value(), 6.0);
    EXPECT_EQ(dialogo->AdrockRadioGroup1->ItemIndex(), 0);  // 'E': paid by the sender
    // The company's entity is the sender, fixed.
    EXPECT_EQ(dialogo->NumEdit1->Value(), 997801.0);
    EXPECT_FALSE(dialogo->NumEdit1->Enabled());
    EXPECT_EQ(dialogo->Label1->Caption(), QStringLiteral("FRIGORIFICO MODELO"));

    dialogo->NumEdit2->SetValue(997801);
    // Leaving the price code looks the price up: 80.00 goes to the freight value and kind 2 of the
    // price row is shown as "FARINHA".
    ASSERT_TRUE(dialogo->NumEdit2Exit(dialogo->NumEdit2));
    EXPECT_EQ(dialogo->NumEdit6->Value(), 80.0);
    EXPECT_EQ(dialogo->Label9->Caption(), QStringLiteral("FARINHA"));
    dialogo->NumEdit3->SetValue(997801);
    // 1400 is typed over the proposed 1500 to tell the two weights apart in the call: the typed
    // one goes eighth, the one of NumEdit4 tenth.
    dialogo->NumEdit5->SetValue(1400);
    dialogo->Edit1->SetText(QStringLiteral("997801"));
    dialogo->Edit1Exit(dialogo->Edit1);
    // The hidden kind of freight says "Sebo"; manual mode sends 1 all the same.
    dialogo->cxRadioGroup1->SetItemIndex(2);
    dialogo->Memo1->SetText(QStringLiteral("carga refrigerada"));
    ASSERT_TRUE(dialogo->GeraFrete());
    // The fifth term is the payer's index, 0 for the sender, and the last one the kind of freight.
    // The index 2 set above would have given 3.
    EXPECT_EQ(argumentos(), QStringLiteral("997801|997801|997801|997801|0|carga refrigerada|997801|1400|80|1500|1"));
    // There is a single call in the log but two bills, so one call covers both invoices.
    EXPECT_EQ(fretes(), 2);
    // One bill for each invoice chosen.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_pec.frete_ctrc where sequencial_nota_saida in (997811, 997812)"))
                  .toInt(),
              2);
}

TEST_F(GerarFrete, AutomaticModeWeighsTheOrdersAndSendsTheHiddenTermsAndTheKindChosen) {
    // The parameter has to change before FormShow, which picks the mode. SetUp leaves it at 0, the
    // manual mode.
    base.exec(QStringLiteral("update orbex_ven.parametros set calcula_frete_automatico = 1 where codigo_empresa = 1"));
    dialogo->Romaneio.frete = QStringLiteral("D");
    dialogo->FormShow(dialogo);
    EXPECT_TRUE(dialogo->Automatico);
    EXPECT_FALSE(dialogo->GroupBox3->Visible());
    EXPECT_TRUE(dialogo->GroupBox4->Visible());
    EXPECT_EQ(dialogo->ClientHeight(), 536 - dialogo->GroupBox3->Height());
    // Order 997801: 1000 kg + (0.1 x 2 + 1.0 + 0.3) x 10 boxes = 1015 kg; order 997802:
    // its lot of 250 kg, carcasses without packaging.
    EXPECT_EQ(dialogo->NumEdit4->Value(), 1265.0);
    EXPECT_EQ(dialogo->NumEdit5->Value(), 1265.0);
    // The freight is the sum of the orders' own values: 120.00 + 30.00 = 150. The carrier comes
    // from order 997801, since order 997802 has none.
    EXPECT_EQ(dialogo->NumEdit6->Value(), 150.0);
    EXPECT_EQ(dialogo->Edit1->Text(), QStringLiteral("997801"));
    EXPECT_EQ(dialogo->Label16->Caption(), QStringLiteral("TRANSPORTES ALFA"));
    // 'D' selects the second payer, index 1, which reaches the package as the fifth term.
    EXPECT_EQ(dialogo->AdrockRadioGroup1->ItemIndex(), 1);

    dialogo->cxRadioGroup1->SetItemIndex(1);  // "Farinha"
    dialogo->NumEdit9->SetValue(997801);
    dialogo->NaturezaExit(dialogo->NumEdit9, dialogo->Label22);
    EXPECT_EQ(dialogo->Label22->Caption(), QStringLiteral("CARNE BOVINA"));
    ASSERT_TRUE(dialogo->GeraFrete());
    // The kind sent is the index plus one, so "Farinha" at index 1 goes as 2. The third term is 0
    // because no price code was given, and the remark between the two bars is empty.
    EXPECT_EQ(argumentos(), QStringLiteral("997801|997801|0|997801|1||997801|1265|150|1265|2"));
}

TEST_F(GerarFrete, AnEmptyOrNonNumericCarrierIsToldAndNothingIsWritten) {
    dialogo->FormShow(dialogo);
    const struct {
        const char* codigo;
        // Blanks count as an empty carrier. Text with anything besides digits gets the other
        // message, even when it starts with a digit as "12A" does.
        const char* mensagem;
    } casos[] = {
        {"", "Informe a Transportadora!"},
        {"  ", "Informe a Transportadora!"},
        {"12A", "O código da Transportadora deve ser numérico!"},
        {"1'; drop table x", "O código da Transportadora deve ser numérico!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogo->Edit1->SetText(QString::fromLatin1(c.codigo));
        EXPECT_FALSE(dialogo->GeraFrete());
        EXPECT_EQ(seam.Texts().last(), QString::fromUtf8(c.mensagem));
    }
    // The check comes before the package call: after the four attempts the log is still empty and
    // the list has no bill.
    EXPECT_EQ(argumentos(), QString());
    EXPECT_EQ(fretes(), 0);
}

TEST_F(GerarFrete, TheSubcontractingSentenceNeedsACarrierThatTakesIt) {
    dialogo->FormShow(dialogo);
    dialogo->Edit1->SetText({});
    // The carrier is checked in two steps: first that there is one, then that it takes the
    // sentence (aceita_obs_subcontrato). Carrier 997802 has 0 there, so the remark stays empty.
    dialogo->SpeedButton2Click(dialogo->SpeedButton2);
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Informe a Transportadora!"));
    dialogo->Edit1->SetText(QStringLiteral("997802"));
    dialogo->SpeedButton2Click(dialogo->SpeedButton2);
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Observação não permitida para esta Transportadora! "));
    EXPECT_EQ(dialogo->Memo1->Text(), QString());
    dialogo->Edit1->SetText(QStringLiteral("997801"));
    // The sentence is appended to what the remark already holds, with no separator of its own: the
    // blank after "OBS" is the one typed here. The carrier's name and the vehicle's make, plate
    // and state complete it.
    dialogo->Memo1->SetText(QStringLiteral("OBS "));
    dialogo->SpeedButton2Click(dialogo->SpeedButton2);
    EXPECT_EQ(dialogo->Memo1->Text(),
              QStringLiteral("OBS TRANSPORTE SUBCONTRATADO COM TRANSPORTES ALFA, PROPRIETARIA DO VEICULO MARCA VOLVO, PLACA ABC1D23, UF MS"));
    // F8 replaces the remark by the standard one.
    dialogo->B_InsereObservacaoClick(dialogo->B_InsereObservacao);
    EXPECT_EQ(dialogo->Memo1->Text(), QStringLiteral("OBS PADRAO"));
    // With no standard remark recorded the button only tells so.
    base.exec(QStringLiteral("update orbex_ven.parametros set observacao_ctrc = null where codigo_empresa = 1"));
    dialogo->FormShow(dialogo);
    dialogo->B_InsereObservacaoClick(dialogo->B_InsereObservacao);
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Observação não cadastrada"));
}

TEST_F(GerarFrete, APriceOfAnotherCompanyIsRefused) {
    // The second value is the company. The price exists, but it belongs to company 2 while the
    // list is of company 1, so the lookup refuses it as an invalid code.
    base.exec(QStringLiteral("insert into orbex_pec.preco_frete values (997802, 2, 'OUTRA', 1, 50.00, 5.00)"));
    dialogo->FormShow(dialogo);
    dialogo->NumEdit2->SetValue(997802);
    EXPECT_FALSE(dialogo->NumEdit2Exit(dialogo->NumEdit2));
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Código preço frete inválido!"));
    // Code 0 stands for no price: it is accepted without a lookup error and leaves the freight
    // value at 0.
    dialogo->NumEdit2->SetValue(0);
    EXPECT_TRUE(dialogo->NumEdit2Exit(dialogo->NumEdit2));
    EXPECT_EQ(dialogo->NumEdit6->Value(), 0.0);
}

TEST_F(GerarFrete, TheOptionsDialogsGenerateChoiceOpensTheGenerationOnTheSameInvoices) {
    auto* opcoes = ui::Create<TF_Nota_Faturada_CTRC>(nullptr);
    opcoes->Romaneio = dialogo->Romaneio;
    EXPECT_EQ(opcoes->cxRadioGroup1->ItemIndex(), 0);  // "Editar CTRC" at start
    opcoes->cxRadioGroup1->SetItemIndex(1);
    size_t notas = 0;
    QString legenda;
    // The hook must be set before the click, since it runs in place of the modal dialog. The cast
    // to a reference throws if a form of another type is opened. Returning mrCancel closes the
    // generation without confirming it, which is why no bill exists at the end.
    seam.OnShowModal([&](QWidget& janela) {
        auto& gerar = dynamic_cast<TF_GerarFrete&>(janela);
        notas = gerar.Romaneio.Notas.size();
        legenda = gerar.Caption();
        return int(ui::mrCancel);
    });
    opcoes->SpeedButton2Click(opcoes->SpeedButton2);
    // Both invoices copied from the list must reach the second dialog.
    EXPECT_EQ(notas, 2u);
    EXPECT_EQ(legenda, QStringLiteral("Gerar Frete"));
    EXPECT_EQ(fretes(), 0);
    opcoes->Free();
}

// The fractions .125, .375 and .0625 are exact in binary, so these are true ties and not rounding
// noise. To two places, .125 goes down to the even .12 and .375 up to the even .38; to three
// places, .0625 goes down to .062. A whole number comes back unchanged.
TEST(Truncar, KeepsTheIntegerPartAndRoundsTheFractionHalvesToEven) {
    EXPECT_EQ(Truncar(1234.125, 2), 1234.12);
    EXPECT_EQ(Truncar(1234.375, 2), 1234.38);
    EXPECT_EQ(Truncar(10.0625, 3), 10.062);
    EXPECT_EQ(Truncar(7.0, 2), 7.0);
}

}  // namespace
