// The title data of a freight bill, headless on a fresh clone of the stand-in plant.
//
// Fixture: bill 997551 of company 1 from sender 997551 (state MS) to recipient 997552
// (state SP), nature of cargo 997551 (includes the payable title, fixes nothing).
// Cost objects 997551..997553; accounts (entries) 997551 active and financial, 997552
// inactive, 997553 not financial, 997554..997556 ledger accounts of company 1 with a
// cost centre and one linked cost object (997554), with two (997555), without a cost
// centre (997556). Company 1's parameters: receivable cost object 997552, collection
// kind 997551, accounts 997551 (payable, receivable inside the region) and 997554
// (receivable outside it).

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/freight/U_Fretes_CTRC_Titulo.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Each check works on a dialog freshly shown by mostra(), because the dialog picks up the bill,
// its nature of cargo and the company's parameters on showing. Tests therefore change the rows
// with sql() first and call mostra() after.
class FretesCTRCTitulo : public ::testing::Test {
protected:
    void SetUp() override {
        // Ledger rows carry the same number as the entry they stand for. 997551 has one too, with
        // possui_centro_custo 0, while 997552 and 997553 have none. The state rows may exist
        // already and are then kept, so a test that depends on the region sets codigo_regiao_uf
        // itself.
        base.exec(QStringLiteral(
            "insert into orbex_mat.estado (uf, nome) values ('MS', 'Mato Grosso do Sul'), ('SP', 'São Paulo') on conflict do nothing;"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, uf) values"
            "  (997551, 997551, 'REMETENTE TITULO', 'MS'), (997552, 997552, 'DESTINATARIO TITULO', 'SP');"
            "insert into orbex_pec.natureza_carga (id_natureza_carga, descricao_natureza, inclui_titulo_pagar) values (997551, 'CARNE TITULO', 1);"
            "insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, data_emissao, id_entidade_remetente,"
            "  id_entidade_destinatario, id_natureza_carga) values (997551, 1, 7551, current_date, 997551, 997552, 997551);"
            "insert into orbex_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) values"
            "  (997551, 'OBJETO UM', 1), (997552, 'OBJETO DOIS', 1), (997553, 'OBJETO TRES', 1);"
            "insert into orbex_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) values"
            "  (997551, 'CONTA FRETE', 1, 1), (997552, 'CONTA DESATIVADA', 0, 1), (997553, 'CONTA NAO FINANCEIRA', 1, 0),"
            "  (997554, 'CONTA UM OBJETO', 1, 1), (997555, 'CONTA DOIS OBJETOS', 1, 1), (997556, 'CONTA SEM CENTRO', 1, 1);"
            "insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) values"
            "  (997551, 1, 997551, 'CONTA FRETE', 0), (997554, 1, 997554, 'UM OBJETO', 1), (997555, 1, 997555, 'DOIS OBJETOS', 1),"
            "  (997556, 1, 997556, 'SEM CENTRO', 0);"
            "insert into orbex_fis.conta_contabil_objeto_custo values (997554, 997553), (997555, 997551), (997555, 997552);"
            "insert into orbex_fin.especie_cobranca (id_especie_cobranca, descricao) values (997551, 'CARTEIRA FRETE');"
            "insert into orbex_ven.parametros (codigo_empresa) values (1) on conflict do nothing;"
            "update orbex_ven.parametros set objeto_custo_receber_frete = 997552, especie_cobranca_frete = 997551,"
            "  empenho_receber_de_frete = 997551, empenho_receber_fe_frete = 997554, empenho_frete = 997551 where codigo_empresa = 1;"
            "update orbex.config_orbex set plano_contas_unificado = 0, gerar_titulo_frete_ctrc = 1"));
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    }
    // The dialog goes first and the search form it uses after it. The global pointer is reset so
    // that it does not dangle until the next SetUp creates a new form.
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        solta();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal5 = nullptr;
    }
    // Shows the dialog without a modal loop: FormShow is called by hand, so control stays with the
    // test. The public fields are the dialog's input and have to be filled before that call. The
    // due dates lie 10 and 20 days ahead, so swapped sides would be noticed. The reference is
    // valid until the next mostra() or solta(), which free the dialog.
    TF_Fretes_CTRC_Titulo& mostra(bool coligada = false, bool terceiros = false) {
        solta();
        dialogo = ui::Create<TF_Fretes_CTRC_Titulo>(nullptr);
        dialogo->Empresa = 1;
        dialogo->IdFreteCtrc = 997551;
        dialogo->Coligada = coligada;
        dialogo->Terceiros = terceiros;
        dialogo->VencimentoPagar = DataHoraServidor().addDays(10);
        dialogo->VencimentoReceber = DataHoraServidor().addDays(20);
        dialogo->FormShow(dialogo);
        return *dialogo;
    }
    // Called with or without a dialog up; clearing the pointer keeps the same dialog from being
    // freed twice.
    void solta() {
        if (dialogo != nullptr) dialogo->Free();
        dialogo = nullptr;
    }
    void sql(const QString& comando) { base.exec(comando); }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_Fretes_CTRC_Titulo* dialogo = nullptr;
};

TEST_F(FretesCTRCTitulo, ANatureWithFixedPayableAccountAndCostObjectLocksThemAndTheReceivableTakesTheDefaults) {
    // 997554 differs from company 1's payable account, 997551, so the field proves that the
    // nature's account wins over the parameter.
    sql(QStringLiteral("update orbex_pec.natureza_carga set codigo_empenho_pagar = 997554, objeto_custo_pagar = 997553 where id_natureza_carga = 997551"));
    const struct {
        const char* regiao;       // the sender's state's region code
        const char* contaReceber; // the receivable account it takes
    } casos[] = {{"DE", "997551"}, {"FE", "997554"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regiao);
        // Written before mostra(), which settles the receivable account while showing: DE takes
        // empenho_receber_de_frete, 997551, and FE takes empenho_receber_fe_frete, 997554.
        sql(QStringLiteral("update orbex_mat.estado set codigo_regiao_uf = '%1' where uf = 'MS'").arg(QLatin1String(c.regiao)));
        auto& d = mostra();
        EXPECT_EQ(d.Edit5->Text(), QStringLiteral("997554"));
        EXPECT_EQ(d.Edit1->Text(), QStringLiteral("997553"));
        EXPECT_EQ(d.Label2->Caption(), QStringLiteral("OBJETO TRES"));
        EXPECT_EQ(d.Label13->Caption(), QStringLiteral("CONTA UM OBJETO"));
        // The casts give the braced list one element type; edits and buttons would not deduce to a
        // common one.
        for (ui::TControl* travado : {static_cast<ui::TControl*>(d.Edit5), static_cast<ui::TControl*>(d.B_Edit5),
                                      static_cast<ui::TControl*>(d.Edit1), static_cast<ui::TControl*>(d.B_Edit1)})
            EXPECT_FALSE(travado->Enabled()) << travado->Name().toStdString();
        EXPECT_TRUE(d.Edit2->Enabled());
        EXPECT_TRUE(d.Edit4->Enabled());
        EXPECT_EQ(d.Edit2->Text(), QStringLiteral("997552"));
        EXPECT_EQ(d.Label4->Caption(), QStringLiteral("OBJETO DOIS"));
        EXPECT_EQ(d.Edit3->Text(), QStringLiteral("997551"));
        EXPECT_EQ(d.Label6->Caption(), QStringLiteral("CARTEIRA FRETE"));
        EXPECT_EQ(d.Edit4->Text(), QLatin1String(c.contaReceber));
        EXPECT_EQ(d.Vencimento_Receber->Date(), DataHoraServidor().date().addDays(20));
        EXPECT_EQ(d.Vencimento_Pagar->Date(), DataHoraServidor().date().addDays(10));
        EXPECT_EQ(d.Label11->Caption(), QStringLiteral("Empenho"));
    }
}

TEST_F(FretesCTRCTitulo, UnderTheUnifiedChartTheAccountDrivesTheSidesCostObject) {
    // The receivable account on showing is 997551, without a cost centre: the company's
    // receivable cost object is cleared and closed.
    sql(QStringLiteral("update orbex.config_orbex set plano_contas_unificado = 1;"
                       "update orbex_mat.estado set codigo_regiao_uf = 'DE' where uf = 'MS'"));
    // One linked cost object leaves no choice, so 997554 brings in 997553 and the field stays
    // closed. With two, 997555 opens the field for the user to pick. 997556 has no cost centre and
    // so takes no cost object at all.
    const struct {
        const char* conta;
        const char* objeto;     // the cost object afterwards
        bool aberto;            // its field and search open
    } casos[] = {{"997554", "997553", false}, {"997555", "", true}, {"997556", "", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta);
        auto& d = mostra();
        EXPECT_EQ(d.Label11->Caption(), QStringLiteral("Conta Contábil"));
        EXPECT_EQ(d.Edit4->Text(), QStringLiteral("997551"));
        EXPECT_TRUE(d.Edit2->Text().isEmpty());
        EXPECT_FALSE(d.B_Edit2->Enabled());
        d.Edit4->SetText(QLatin1String(c.conta));
        // Setting the text does not leave the field, so the exit handler is called directly; it is
        // the step that looks up the account and adjusts Edit2 and its button.
        d.Edit4Exit(d.Edit4);
        EXPECT_EQ(d.Edit2->Text(), QLatin1String(c.objeto));
        EXPECT_EQ(d.B_Edit2->Enabled(), c.aberto);
        EXPECT_EQ(d.Edit2->ReadOnly(), !c.aberto);
    }
    // A nature that fixes the receivable cost object keeps it whatever the account.
    sql(QStringLiteral("update orbex_pec.natureza_carga set objeto_custo_receber = 997551 where id_natureza_carga = 997551"));
    auto& d = mostra();
    // In the table above this account brought in 997553. Here 997551 has to survive, and the field
    // has to be disabled.
    d.Edit4->SetText(QStringLiteral("997554"));
    d.Edit4Exit(d.Edit4);
    EXPECT_EQ(d.Edit2->Text(), QStringLiteral("997551"));
    EXPECT_FALSE(d.Edit2->Enabled());
}

TEST_F(FretesCTRCTitulo, TheCostObjectSearchFollowsTheAccountsLinkedCostObjects) {
    sql(QStringLiteral("update orbex.config_orbex set plano_contas_unificado = 1"));
    auto& d = mostra();
    // Edit4Exit is not called here, so the search must take the account from the field's text when
    // the button is clicked.
    d.Edit4->SetText(QStringLiteral("997555"));
    // Runs while the search form is up. 997555 is linked to 997551 and 997552, so 997553, which
    // belongs to 997554, must be absent although it is an active cost object. The order of the
    // calls counts: the last Locate leaves 997551 as the current row, and mrOk hands that one to
    // Edit2.
    seam.OnShowModal([](QWidget& w) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(w);
        EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Código"), 997551));
        EXPECT_FALSE(pesquisa.Query.Locate(QStringLiteral("Código"), 997553));
        EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Código"), 997552));
        EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Código"), 997551));
        return int(ui::mrOk);
    });
    d.B_Edit2->Click();
    EXPECT_EQ(d.Edit2->Text(), QStringLiteral("997551"));
    EXPECT_EQ(d.Label4->Caption(), QStringLiteral("OBJETO UM"));
    // An account that is not a number stops the search with a message, not an error.
    d.Edit4->SetText(QStringLiteral("12A"));
    d.B_Edit2->Click();
    // value(0) is the first message of the whole test, so the showing and the first search must
    // have passed without one. The earlier choice stays in Edit2.
    EXPECT_EQ(seam.Texts().value(0), QStringLiteral("Informe uma Conta Contábil numérica antes de pesquisar o Objeto de Custo."));
    EXPECT_EQ(d.Edit2->Text(), QStringLiteral("997551"));
}

TEST_F(FretesCTRCTitulo, AccountMessagesByChart) {
    // The chart decides which rows judge an account. In chart 0, 997552 fails on its ativo flag
    // and 997553 on tipo_empenho_financeiro, with one message each. In chart 1 the ledger row
    // counts, and 997552 has none, so it draws both messages, joined by | in the order shown.
    const struct {
        int plano;
        const char* conta;
        const char* mensagens;
    } casos[] = {
        {0, "997552", "Empenho Desativado!!"},
        {0, "997553", "Empenho não ativado para Financeiro!!"},
        {0, "997551", ""},
        {1, "997552", "Conta Contábil Desativada!!|Conta Contábil não ativada para Financeiro!!"},  // no ledger account
        {1, "997551", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta);
        sql(QStringLiteral("update orbex.config_orbex set plano_contas_unificado = %1").arg(c.plano));
        auto& d = mostra();
        seam.messages.clear();
        d.Edit5->SetText(QLatin1String(c.conta));
        d.Edit5Exit(d.Edit5);
        EXPECT_EQ(seam.Texts().join(QLatin1Char('|')), QString::fromUtf8(c.mensagens));
        // A refused account is reported but left in the field; an unknown code is cleared, as
        // checked after the loop.
        EXPECT_EQ(d.Edit5->Text(), QLatin1String(c.conta));
    }
    // A code that is not an entry clears the field and its description.
    auto& d = mostra();
    d.Edit5->SetText(QStringLiteral("997599"));
    d.Edit5Exit(d.Edit5);
    EXPECT_TRUE(d.Edit5->Text().isEmpty());
    EXPECT_TRUE(d.Label13->Caption().isEmpty());
}

TEST_F(FretesCTRCTitulo, GroupsAndHeightByTheBillsPayer) {
    // The bill's payer and the configuration choose the sides. Configured titles show both panels
    // at height 399. An affiliated payer without titles leaves the payable side, captioned as an
    // entry note and without a due date, at 242. An outside payer leaves the receivable side at
    // 239.
    const struct {
        const char* nome;
        int geraTitulos;
        bool coligada, terceiros;
        bool pagar, receber, vencimentoPagar;
        const char* legenda;
        int altura;
    } casos[] = {
        {"configured titles", 1, false, false, true, true, true, "Título a Pagar", 399},
        {"affiliated, no titles", 0, true, false, true, false, false, "Nota de Entrada", 242},
        {"outside payer", 0, false, true, false, true, true, "Título a Pagar", 239},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        sql(QStringLiteral("update orbex.config_orbex set gerar_titulo_frete_ctrc = %1").arg(c.geraTitulos));
        auto& d = mostra(c.coligada, c.terceiros);
        EXPECT_EQ(d.Panel1->Visible(), c.pagar);
        EXPECT_EQ(d.Panel2->Visible(), c.receber);
        EXPECT_EQ(d.Vencimento_Pagar->Visible(), c.vencimentoPagar);
        EXPECT_EQ(d.GroupBox1->Caption(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(d.Height(), c.altura);
    }
    // A nature without the payable title leaves the receivable side alone.
    sql(QStringLiteral("update orbex.config_orbex set gerar_titulo_frete_ctrc = 1;"
                       "update orbex_pec.natureza_carga set inclui_titulo_pagar = 0"));
    // gerar_titulo_frete_ctrc had to go back to 1, as the last case left it at 0; otherwise the
    // hidden payable side could not be put down to the nature.
    auto& d = mostra();
    EXPECT_FALSE(d.Panel1->Visible());
    EXPECT_EQ(d.Height(), 242);
}

TEST_F(FretesCTRCTitulo, OKRefusesEmptyOrNonNumericCodesAndStoresNothing) {
    // Pointers to members let the table name a field before any dialog exists; each case applies
    // them to its own dialog. The cases cover missing codes on both sides, a letter among digits,
    // and a minus sign: -5 is refused although it is a number.
    const struct {
        ui::TEdit* TF_Fretes_CTRC_Titulo::* campo;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {&TF_Fretes_CTRC_Titulo::Edit5, "", "Informe a Conta Contábil (Título a Pagar)!"},
        {&TF_Fretes_CTRC_Titulo::Edit1, "", "Informe o Objeto de Custo (Título a Pagar)!"},
        {&TF_Fretes_CTRC_Titulo::Edit1, "99X", "o Objeto de Custo (Título a Pagar) deve ser um código numérico!"},
        {&TF_Fretes_CTRC_Titulo::Edit4, "", "Informe o Empenho (Título a Receber)!"},
        {&TF_Fretes_CTRC_Titulo::Edit2, "-5", "o Objeto de Custo (Título a Receber) deve ser um código numérico!"},
        {&TF_Fretes_CTRC_Titulo::Edit3, "", "Informe a Espécie Cobrança (Título a Receber)!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        auto& d = mostra();
        // Edit1 is the one required field without a default here, since neither the nature nor the
        // parameters give a payable cost object. It is filled first so that just the field under
        // test is wrong; the Edit1 cases then overwrite it.
        d.Edit1->SetText(QStringLiteral("997551"));
        (d.*c.campo)->SetText(QString::fromUtf8(c.texto));
        seam.messages.clear();
        d.B_OK->Click();
        EXPECT_EQ(seam.Texts().join(QLatin1Char('|')), QString::fromUtf8(c.mensagem));
        // ModalResult stays 0, the value that keeps a modal dialog open, and Titulo stays empty: a
        // refusal on the receivable side must not leave the payable codes behind.
        EXPECT_EQ(d.ModalResult(), 0);
        EXPECT_TRUE(d.Titulo.empenho_pagar.isEmpty());
        EXPECT_TRUE(d.Titulo.objeto_custo.isEmpty());
    }
    // Filled, OK hands every field over, the remarks as typed.
    auto& d = mostra();
    d.Edit1->SetText(QStringLiteral("997551"));
    d.Memo1->SetText(QStringLiteral("frete pago"));
    d.Memo2->SetText(QStringLiteral("frete a receber"));
    seam.messages.clear();
    d.B_OK->Click();
    EXPECT_TRUE(seam.Texts().isEmpty());
    EXPECT_EQ(d.ModalResult(), int(ui::mrOk));
    const TituloFrete& t = d.Titulo;
    EXPECT_EQ(t.objeto_custo, QStringLiteral("997551"));
    EXPECT_EQ(t.empenho_pagar, QStringLiteral("997551"));
    EXPECT_EQ(t.objeto_custo_receber, QStringLiteral("997552"));
    EXPECT_EQ(t.especie_cobranca_receber, QStringLiteral("997551"));
    // Compared with the field and not with a number, because the account depends on the region of
    // MS, which this test does not set.
    EXPECT_EQ(t.empenho_receber, d.Edit4->Text());
    EXPECT_EQ(t.observacao, QStringLiteral("frete pago"));
    EXPECT_EQ(t.observacao_receber, QStringLiteral("frete a receber"));
    // Just the day is compared, as the time of day passed in by mostra() differs from the one read
    // here.
    EXPECT_EQ(t.vencimento_pagar.date(), DataHoraServidor().date().addDays(10));
    EXPECT_EQ(t.vencimento_receber.date(), DataHoraServidor().date().addDays(20));
}

TEST_F(FretesCTRCTitulo, APastDueDateIsReportedAndStillAccepted) {
    auto& d = mostra();
    d.Edit1->SetText(QStringLiteral("997551"));
    const QDate ontem = DataHoraServidor().date().addDays(-1);
    for (ui::TDateEdit* data : {d.Vencimento_Pagar, d.Vencimento_Receber}) {
        SCOPED_TRACE(data->Name().toStdString());
        seam.messages.clear();
        data->SetDate(ontem);
        // One handler serves both dates and takes the field from its argument. It reports and does
        // not correct: yesterday is still in the field afterwards, and OK stores it.
        d.VencimentoExit(data);
        EXPECT_EQ(seam.Texts().join(QLatin1Char('|')), QStringLiteral("Data Inválida para o Vencimento"));
        EXPECT_EQ(data->Date(), ontem);
    }
    d.B_OK->Click();
    EXPECT_EQ(d.ModalResult(), int(ui::mrOk));
    EXPECT_EQ(d.Titulo.vencimento_pagar.date(), ontem);
    EXPECT_EQ(d.Titulo.vencimento_receber.date(), ontem);
}

TEST_F(FretesCTRCTitulo, ALookUpOfAnUnknownOrNonNumericCodeClearsFieldAndDescription) {
    // Each row ties a field to its description label and its exit handler. 997599 and 997598 are
    // numbers that the fixture gives to no row; the texts with a quote or with words are not
    // numbers. Both kinds must end the same way, without an error raised from the look-up.
    const struct {
        ui::TEdit* TF_Fretes_CTRC_Titulo::* campo;
        ui::TLabel* TF_Fretes_CTRC_Titulo::* rotulo;
        void (TF_Fretes_CTRC_Titulo::*saida)(ui::TObject*);
        const char* texto;
        const char* descricao;  // empty: field and label cleared
    } casos[] = {
        {&TF_Fretes_CTRC_Titulo::Edit1, &TF_Fretes_CTRC_Titulo::Label2, &TF_Fretes_CTRC_Titulo::Edit1Exit, "997553", "OBJETO TRES"},
        {&TF_Fretes_CTRC_Titulo::Edit1, &TF_Fretes_CTRC_Titulo::Label2, &TF_Fretes_CTRC_Titulo::Edit1Exit, "997599", ""},
        {&TF_Fretes_CTRC_Titulo::Edit2, &TF_Fretes_CTRC_Titulo::Label4, &TF_Fretes_CTRC_Titulo::Edit2Exit, "99'1", ""},
        {&TF_Fretes_CTRC_Titulo::Edit3, &TF_Fretes_CTRC_Titulo::Label6, &TF_Fretes_CTRC_Titulo::Edit3Exit, "997598", ""},
        {&TF_Fretes_CTRC_Titulo::Edit3, &TF_Fretes_CTRC_Titulo::Label6, &TF_Fretes_CTRC_Titulo::Edit3Exit, "1 OR 1=1", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        auto& d = mostra();
        (d.*c.campo)->SetText(QString::fromUtf8(c.texto));
        (d.*c.saida)(d.*c.campo);
        // The description doubles as the expected outcome: 997553 is found, so the code stays and
        // the label reads OBJETO TRES, while 997599 must leave field and label blank.
        const bool achou = *c.descricao != '\0';
        EXPECT_EQ((d.*c.campo)->Text(), achou ? QString::fromUtf8(c.texto) : QString());
        EXPECT_EQ((d.*c.rotulo)->Caption(), QString::fromUtf8(c.descricao));
    }
}

}  // namespace
