// The settlement's financial documents window on the demo plant, opened as the billing
// detail opens it, with the receipts read from the report layer's pages.
//
// Fixture (keys 990001..., by hand): settlement 990001 of demo order 24549 (company 1),
// net 1500.25, invoice NF 4410 of 10/12/2026 (products 1800.00) from farmer "Maria
// Pecuarista" (CPF 123.456.789-01) of "Fazenda Boa Vista" (I.E. 28.123.456-7, Campo
// Alto - MS), the invoice in index "R$", and four payment lines:
//   990001  1000.00  'C' with title 990011 (issued 10/12/2026)
//   990002   500.25  'C' with title 990012 (issued 10/12/2026)
//   990003   200.00  'C' without a title yet         -> not printed
//   990004   300.00  'R' with title 990013           -> never printed here
// Printed newest first: 990002 then 990001. With four lines and the net 1500.25 the
// running sums are 500.25 (below the net: "parcial") and 1500.25 (the net: "saldo").

#include <QApplication>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/report/ReportEngine.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_RFaturamentoEntrada.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/billing/FixtureFaturamento.h"
#include "tests/support/TestDatabase.h"

namespace {

// Page checks in these tests mostly use QStringList::count and contains, which match a whole text
// item. This tail therefore has to complete the expected sentence exactly, spaces included.
const QString kNota = QStringLiteral("4410 de 10/12/2026");

// Adds one invoiced settlement to the shared billing fixture, along with helpers that open the
// window on it and read the printed pages back as text. Tests change the rows through `base` first
// and then call mostra(), so the window is created on the changed data. Dialog texts and modal
// shows are observed through `seam`.
class RFaturamentoEntrada : public testsupport::FixtureFaturamento {
protected:
    void SetUp() override {
        base.exec(QStringLiteral(
            "insert into orbex_fin.cidade (codigo_cidade, descricao, uf) values (990001, 'Campo Alto', 'MS');"
            "insert into orbex_fin.cep (cep, codigo_cidade) values ('79999-001', 990001);"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj)"
            "  values (990001, 990001, 'Maria Pecuarista', '12345678901');"
            "insert into orbex_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) values (990001, 990001, 'Maria Pecuarista');"
            "insert into orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, inscricao_produtor, cep)"
            "  values (990001, 990001, 'Fazenda Boa Vista', '28.123.456-7', '79999-001');"
            "create temp table acerto_copia as select * from orbex_pec.acerto where id_acerto = 40041;"
            "update acerto_copia set id_acerto = 990001, encerrado = 1, cancelado = 0, sequencial_nota_entrada = 990201,"
            "  id_propriedade_rural = 990001, valor_liquido = 1500.25, situacao_acerto = 'C';"
            "insert into orbex_pec.acerto select * from acerto_copia;"
            "drop table acerto_copia;"
            "insert into orbex_fin.indice (codigo_indice, descricao, cifra) values (99001, 'REAL', 'R$');"
            "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,"
            "  data_emissao, total_produtos, codigo_fornecedor, codigo_indice)"
            "  values (990201, 1, 4410, '1', 'NFE', '2026-12-10', 1800.00, 990001, 99001);"
            "insert into orbex_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_emissao, data_vencimento, valor) values"
            "  (990011, 1, '2026-12-10', '2027-01-09', 1000.00), (990012, 1, '2026-12-10', '2027-02-08', 500.25),"
            "  (990013, 1, '2026-12-10', '2027-03-10', 300.00);"
            "insert into orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_nota_entrada,"
            "  data, valor, situacao_pagamento, sequencial_titulo_pagar) values"
            "  (990001, 990001, 990201, '2027-01-09', 1000.00, 'C', 990011),"
            "  (990002, 990001, 990201, '2027-02-08', 500.25, 'C', 990012),"
            "  (990003, 990001, 990201, '2027-03-10', 200.00, 'C', null),"
            "  (990004, 990001, 990201, '2027-03-10', 300.00, 'R', 990013);"
            // The database gives every new line its payable title: line 990003's is not there yet.
            "delete from orbex_fin.titulo_pagar where sequencial_titulo_pagar ="
            "  (select sequencial_titulo_pagar from orbex_pec.acerto_forma_pagamento where id_acerto_forma_pagamento = 990003);"
            "update orbex_pec.acerto_forma_pagamento set sequencial_titulo_pagar = null where id_acerto_forma_pagamento = 990003;"
            "update orbex_pec.parametros set sequencial_grupo_icms = 1 where codigo_empresa = 1;"
            "update orbex_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 1 where codigo_empresa = 1;"
            "update orbex.config_orbex set codigo_pais_empresa = 1058, emitente_default = null;"));
        // The base class runs last, so anything it reads from the database already includes the
        // rows above.
        FixtureFaturamento::SetUp();
    }

    // Shows the window on settlement 990001; `passos` drive it while it is shown.
    void mostra(const std::function<void(TF_RFaturamentoEntrada&)>& passos) {
        // The window is created for the settlement's key, passed as a double, and belongs to this
        // function until Free(). `passos` must not keep a pointer to it, or to one of its layouts,
        // for later use.
        auto* janela = ui::Create<TF_RFaturamentoEntrada>(nullptr, 990001.0);
        bool mostrado = false;
        // The handler has to be in place before ShowModal(), which hands it the form. An ASSERT
        // that fails inside `passos` leaves only that lambda, so the show still returns and the
        // window is still freed.
        seam.OnShowModal([&](QWidget& form) {
            mostrado = true;
            // The cast is to a reference, so a modal form of another class throws std::bad_cast
            // here and cannot be driven by mistake.
            passos(dynamic_cast<TF_RFaturamentoEntrada&>(form));
            return int(ui::mrCancel);
        });
        janela->ShowModal();
        janela->Free();
        // All the expectations of a test sit inside `passos`. Without this check, a window that
        // never reached its modal show would let the test pass with nothing verified.
        EXPECT_TRUE(mostrado);
    }
    // The receipts' pages of one printing.
    static report::PreparedReport recibos(TF_RFaturamentoEntrada& j) {
        // RadioButton3 chooses the receipts, and must be set before PreparaImpressao(), which
        // returns the layout for the chosen document.
        j.RadioButton3->SetChecked(true);
        report::ReportLayout* r = j.PreparaImpressao();
        // A refused printing gives a null layout. The empty report returned for it is left to the
        // caller's page count check to report.
        if (r == nullptr) return {};
        return report::prepareReport(*r);
    }
    // Every text of a page joined by "|", to look for runs of the receipt.
    static QString pagina(const report::PreparedReport& r, int i) { return r.pageTexts(i).join(QLatin1Char('|')); }
};

TEST_F(RFaturamentoEntrada, RecibosDasLinhasComTituloNaOrdemDaMaisNova) {
    mostra([&](TF_RFaturamentoEntrada& j) {
        const report::PreparedReport r = recibos(j);
        // Two of the four payment lines are printed, one to a page, and each page carries both
        // copies. This is an ASSERT because the page indexes used below depend on it.
        ASSERT_EQ(r.pageCount(), 2);
        // One expected page. The two copies have their own text fields even though the values are
        // equal here, so each copy's wording can be stated and checked separately.
        struct Caso {
            int pagina;
            const char* valor;
            const char* extenso;
            QString via1;
            QString via2;
        };
        // The amounts also cover both forms of the words: 500.25 needs the cents part, while
        // 1000.00 prints plain "(MIL REAIS)" with no mention of cents.
        const Caso casos[] = {
            {0, "500,25", "(QUINHENTOS REAIS E VINTE E CINCO CENTAVOS)", QStringLiteral("parcial do total líquido da NFe ") + kNota,
             QStringLiteral("parcial do total líquido da NFe ") + kNota},
            {1, "1.000,00", "(MIL REAIS)", QStringLiteral("saldo do total líquido da NFe ") + kNota,
             QStringLiteral("saldo do total líquido da NFe ") + kNota},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.pagina);
            const QStringList t = r.pageTexts(c.pagina);
            EXPECT_EQ(t.count(QString::fromUtf8(c.valor)), 4) << pagina(r, c.pagina).toStdString();  // box and body, both copies
            EXPECT_EQ(t.count(QString::fromUtf8(c.extenso)), 2);
            // The marks of the two copies split the page's list of texts. Everything between the
            // two indexes belongs to the first copy, and everything after `segunda` to the second.
            const qsizetype primeira = t.indexOf(QStringLiteral("1ª Via"));
            const qsizetype segunda = t.indexOf(QStringLiteral("2ª Via"));
            ASSERT_GE(primeira, 0);
            ASSERT_GT(segunda, primeira);
            // The three checks work together. If the first copy lacked the sentence, its first
            // match would lie in the second copy and the `segunda` comparison would fail. If the
            // page lacked it altogether, indexOf would give -1, which passes the first two checks
            // and is caught by the third.
            EXPECT_EQ(t.indexOf(c.via1, primeira), t.indexOf(c.via1));
            EXPECT_LT(t.indexOf(c.via1), segunda);
            EXPECT_GT(t.indexOf(c.via2, segunda), segunda);
            // The CPF is stored as bare digits, 12345678901, and expected with its mask. The city
            // and state are not on the farm's row: they are reached through its postal code.
            for (const char* farmer : {"Maria Pecuarista", "28.123.456-7", "MS", "Fazenda Boa Vista", "Campo Alto", "123.456.789-01"})
                EXPECT_TRUE(t.contains(QString::fromUtf8(farmer))) << farmer;
            // The date is searched in the joined page text because it need not be a text item of
            // its own. It is 10/12/2026, the issue date of both the invoice and the titles.
            EXPECT_TRUE(pagina(r, c.pagina).contains(QStringLiteral(" ,10 de DEZEMBRO de 2026"))) << pagina(r, c.pagina).toStdString();
        }
        // The title's key on the second copy only; the invoice's currency in the box and
        // the declaration.
        EXPECT_EQ(r.pageTexts(0).count(QStringLiteral("Chave: 990012")), 1);
        EXPECT_EQ(r.pageTexts(1).count(QStringLiteral("Chave: 990011")), 1);
        // Together with the count of one above, this position after the second mark proves that
        // the first copy carries no key.
        EXPECT_LT(r.pageTexts(0).indexOf(QStringLiteral("2ª Via")), r.pageTexts(0).indexOf(QStringLiteral("Chave: 990012")));
        EXPECT_EQ(r.pageTexts(0).count(QStringLiteral("a importância líquida de R$")), 2);
        // A normal opening and printing must raise no dialog at all.
        EXPECT_TRUE(seam.messages.empty());
    });
}

// Printing twice from the same open window shows that nothing is carried over between printings. A
// running sum that was not reset would start at 1500.25 and reach 2000.50 on the first receipt,
// where 500.25 is expected.
TEST_F(RFaturamentoEntrada, SegundaImpressaoRepeteOTextoDaPrimeira) {
    mostra([&](TF_RFaturamentoEntrada& j) {
        const report::PreparedReport primeira = recibos(j);
        const report::PreparedReport segunda = recibos(j);
        ASSERT_EQ(segunda.pageCount(), 2);
        // The first report is still held while the second is prepared, so the comparison also
        // needs the first one's pages to survive the second printing.
        for (int p = 0; p < 2; ++p) EXPECT_EQ(segunda.pageTexts(p), primeira.pageTexts(p)) << p;
        // Equal pages could both be wrong in the same way, so one known sentence ties the
        // comparison to the expected text.
        EXPECT_TRUE(segunda.pageTexts(0).contains(QStringLiteral("parcial do total líquido da NFe ") + kNota));
    });
}

TEST_F(RFaturamentoEntrada, EmpresaNoExteriorImprimeEmEspanhol) {
    // The documents are stored without separators so that the mask's work shows in the print:
    // 800765432 must come out as 80076543-2, with the hyphen before the last digit. The changes
    // are made before mostra(), so the window opens with the country already set.
    base.exec(QStringLiteral("update orbex.config_orbex set codigo_pais_empresa = 5860;"
                             "update orbex_fin.indice set cifra = 'Gs' where codigo_indice = 99001;"
                             "update orbex_pec.propriedade_rural set inscricao_produtor = '800765432' where id_propriedade_rural = 990001;"
                             "update orbex_fis.empresa set cgc = '800123456' where codigo_empresa = 1"));
    mostra([&](TF_RFaturamentoEntrada& j) {
        const report::PreparedReport r = recibos(j);
        ASSERT_EQ(r.pageCount(), 2);
        const QStringList t0 = r.pageTexts(0);
        const QStringList t1 = r.pageTexts(1);
        // Whole items are compared, so the spacing counts: three spaces follow "factura" in the
        // partial sentence, and two in the balance sentence below. The count of two is one for
        // each copy.
        EXPECT_EQ(t0.count(QStringLiteral("parcial do total líquido de la factura   ") + kNota), 2) << pagina(r, 0).toStdString();
        EXPECT_EQ(t0.count(QStringLiteral("(QUINIENTOS PESOS CON VEINTICINCO CENTAVOS)")), 2);
        EXPECT_EQ(t1.count(QStringLiteral("saldo do total líquido de la factura  ") + kNota), 2);
        EXPECT_EQ(t1.count(QStringLiteral("(MIL PESOS)")), 2);
        // Only the month's name changes from the Portuguese print; the order of the date and the "
        // ," before it stay the same.
        EXPECT_TRUE(pagina(r, 0).contains(QStringLiteral(" ,10 de DICIEMBRE de 2026")));
        // Abroad the farmer's document is printed as stored; the company's document and
        // the farm's registration through the country's mask.
        EXPECT_TRUE(t0.contains(QStringLiteral("12345678901")));
        EXPECT_EQ(t0.count(QStringLiteral("80076543-2")), 2) << pagina(r, 0).toStdString();
        EXPECT_EQ(t0.count(QStringLiteral("80012345-6")), 2);
        EXPECT_EQ(t0.count(QStringLiteral("a importância líquida de Gs")), 2);
        // This counts the currency standing alone as an item, once in each copy. The declaration's
        // "de Gs" is a longer item and is not included, so the two checks do not overlap.
        EXPECT_EQ(t0.count(QStringLiteral("Gs")), 2);
    });
}

TEST_F(RFaturamentoEntrada, SemGrupoDeIcmsAvisaAoAbrirENaoImprime) {
    // A group of 0 counts as not configured.
    base.exec(QStringLiteral("update orbex_pec.parametros set sequencial_grupo_icms = 0 where codigo_empresa = 1"));
    // The whole message is compared, including the \r\n and the company number, which follows
    // "Empresa" without a space.
    const QString aviso = QStringLiteral(
        "Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa1.\r\n"
        "Para continuar faça a parametrização necessária.");
    mostra([&](TF_RFaturamentoEntrada& j) {
        // The window opens in spite of the warning, since this step runs while it is shown. The
        // message has already been given once by then.
        EXPECT_EQ(seam.Texts(), QStringList{aviso});
        j.RadioButton3->SetChecked(true);
        // The refusal is a null layout, the case that recibos() turns into an empty report.
        EXPECT_EQ(j.PreparaImpressao(), nullptr);
        // The recorded texts accumulate, so the second entry is the warning that the printing
        // attempt gave on its own.
        EXPECT_EQ(seam.Texts(), (QStringList{aviso, aviso}));
    });
}

TEST_F(RFaturamentoEntrada, EmitenteDaNotaPromissoria) {
    // Two entities that differ in one respect: 990002 is linked to the entity type with code 7,
    // and 990003 has no link. The type's id is looked up by its code, so if no such type existed
    // the insert would add no link and 990002 would not differ from 990003.
    base.exec(QStringLiteral(
        "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome) values (990002, 990002, 'José Emitente'),"
        "  (990003, 990003, 'Sem Vínculo');"
        "insert into orbex_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)"
        "  select 990002, 990002, id_tipo_entidade from orbex_ven.tipo_entidade where codigo_tipo_entidade = 7;"
        "update orbex.config_orbex set emitente_default = 990002"));
    mostra([&](TF_RFaturamentoEntrada& j) {
        // The default issuer is filled in on show.
        EXPECT_TRUE(j.RadioButton1->Checked());
        EXPECT_EQ(j.Label2->Caption(), QStringLiteral("José Emitente"));
        EXPECT_FALSE(j.cbContrato->isVisible());
        j.NumEdit1->SetValue(990003);
        // The exit handler is called directly in place of moving the focus out of the field; it is
        // what validates the code typed.
        j.NumEdit1Exit(j.NumEdit1);
        // The expected message ends with a space, which the comparison needs.
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("O Código selecionado não é um funcionário válido! ")})
            << seam.Texts().join(QLatin1Char('|')).toStdString();
        // A rejected code empties both the name and the number, so the default issuer shown before
        // does not remain beside a code that was refused.
        EXPECT_EQ(j.Label2->Caption(), QString());
        EXPECT_EQ(j.NumEdit1->Text(), QString());
        // Choosing the receipts hides GroupBox1.
        j.RadioButton3->SetChecked(true);
        EXPECT_FALSE(j.GroupBox1->isVisible());
    });
}

// Line 990002 falls due on 08/02/2027, line 990001 on 09/01/2027; the issuer is the
// configured default.
TEST_F(RFaturamentoEntrada, NotaPromissoriaPorLinhaComDiaEMesPorExtenso) {
    // The issuer's document is stored as digits and is expected in that same form on the note.
    // Street and number are separate columns that the note joins with a space, as "Rua das
    // Palmeiras 10".
    base.exec(QStringLiteral(
        "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, endereco, numero)"
        "  values (990002, 990002, 'José Emitente', '98765432100', 'Rua das Palmeiras', '10');"
        "insert into orbex_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)"
        "  select 990002, 990002, id_tipo_entidade from orbex_ven.tipo_entidade where codigo_tipo_entidade = 7;"
        "update orbex.config_orbex set emitente_default = 990002"));
    struct Caso {
        const char* pais;
        QString dia0;
        QString dia1;
        QString vencimento0;
    };
    // Both rows expect "do mes": on this note only the day's number and the month's name change
    // with the country. The rural note below expects "del mes" for 5860.
    const Caso casos[] = {
        {"1058", QStringLiteral("Oito dia(s) do mes de FEVEREIRO de 2027"), QStringLiteral("Nove dia(s) do mes de JANEIRO de 2027"),
         QStringLiteral("08 de FEVEREIRO de 2027")},
        {"5860", QStringLiteral("Ocho dia(s) do mes de FEBRERO de 2027"), QStringLiteral("Nueve dia(s) do mes de ENERO de 2027"),
         QStringLiteral("08 de FEBRERO de 2027")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pais);
        // The country is changed before each opening, and each pass uses a new window. The rest of
        // the data stays the same, so any difference in the print comes from the country.
        base.exec(QStringLiteral("update orbex.config_orbex set codigo_pais_empresa = %1").arg(QString::fromLatin1(c.pais)));
        mostra([&](TF_RFaturamentoEntrada& j) {
            // The promissory note is the choice on opening, so the test does not set it.
            ASSERT_TRUE(j.RadioButton1->Checked());
            report::ReportLayout* leiaute = j.PreparaImpressao();
            // The result is the address of a layout inside the window, not a copy, so the report
            // has to be prepared before mostra() frees the window.
            ASSERT_EQ(leiaute, &j.ppReportNPRelatorio);
            const report::PreparedReport r = report::prepareReport(*leiaute);
            ASSERT_EQ(r.pageCount(), 2);
            const QStringList t0 = r.pageTexts(0);
            const QStringList t1 = r.pageTexts(1);
            EXPECT_EQ(t0.count(c.dia0), 2) << pagina(r, 0).toStdString();
            EXPECT_EQ(t1.count(c.dia1), 2);
            EXPECT_EQ(t0.count(QStringLiteral("R$ 500,25")), 2);
            EXPECT_EQ(t1.count(QStringLiteral("R$ 1.000,00")), 2);
            // The amount in words stays in Portuguese abroad.
            EXPECT_EQ(t0.count(QStringLiteral("(QUINHENTOS REAIS E VINTE E CINCO CENTAVOS)")), 2);
            EXPECT_EQ(t1.count(QStringLiteral("(MIL REAIS)")), 2);
            EXPECT_EQ(t0.count(c.vencimento0), 2);
            for (const char* texto : {"a Maria Pecuarista", "Campo Alto", "José Emitente", "98765432100", "Rua das Palmeiras 10",
                                      "1ª Via", "2ª Via", "Cópia"})
                EXPECT_TRUE(t0.contains(QString::fromUtf8(texto))) << texto;
        });
    }
}

// The rural note of the first layout (company 1 has no model set): 38 head on the
// invoice; the title's key on the second copy only. Its header: at home the logo has
// its frame; abroad the title's frame spans the page, the company's frame widens to the
// left, the logo's frame goes, and the company's name and the place and date of issue
// move left (positions of the first copy in inches from the band's left edge; the
// page's margin is 8 mm, the band 194 mm wide).
TEST_F(RFaturamentoEntrada, NotaPromissoriaRuralPrimeiroModelo) {
    base.exec(QStringLiteral("insert into orbex_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,"
                             "  quantidade) values (990001, 990201, 1, 38)"));
    // Where one named item of the header should stand. Only the horizontal position is compared,
    // and the width when it is not 0.
    struct Posicao {
        const char* item;
        double esquerda;  // inches from the band
        double largura;   // inches; 0: not compared
    };
    // Expected texts and header geometry for one country. An empty `cnpj` means that the company's
    // document is not checked for that country.
    struct Caso {
        const char* pais;
        QString dia;
        QString extenso;
        QString documento;
        QString empresa;
        QString cnpj;
        QString cidade;
        bool molduraDoLogotipo;
        std::vector<Posicao> posicoes;
    };
    // Company 1 is a branch of head office 99009: abroad its header is the head
    // office's, and the farmer's document is printed as stored.
    base.exec(QStringLiteral("insert into orbex_fis.empresa (codigo_empresa, razao_social, cgc, cidade, uf)"
                             "  values (99009, 'Casa Matriz Exterior SA', '800123456', 'Asunción', 'PY');"
                             "update orbex_fis.empresa set cgc_matriz = '800123456' where codigo_empresa = 1"));
    const double mm = 1 / 25.4;
    // 194 mm is about 7.638 inches. At home Shape7 is set from the right edge: it starts at 194 -
    // 64 = 130 mm, about 5.118 inches.
    const double largura = 194 * mm;
    // Home positions are written in millimetres and converted; those abroad are given directly in
    // inches. For example, CidadeEmissao starts at 194 - 129 = 65 mm, about 2.559 inches, at home
    // and moves to 0.1042 abroad. Shape7 abroad runs from 0.0521 to 7.5833, just inside the band.
    const Caso casos[] = {
        {"1058", QStringLiteral("Oito dia(s) do mes de FEVEREIRO de 2027"), QStringLiteral("(QUINHENTOS REAIS E VINTE E CINCO CENTAVOS)"),
         QStringLiteral("CNPJ/CPF Nº 123.456.789-01"), QStringLiteral("Frigorífico Modelo Ltda"), QString(), QStringLiteral("Campo Grande, "), true,
         {{"Shape7", largura - 64 * mm, 64 * mm}, {"Shape8", 31 * mm, (194 - 64) * mm}, {"Empresa_RAZAO_SOCIAL", 52 * mm, 0},
          {"CidadeEmissao", largura - 129 * mm, 0}, {"Emissao", largura - 64.3 * mm, 0}}},
        {"5860", QStringLiteral("Ocho dia(s) del mes de FEBRERO de 2027"), QStringLiteral("(QUINIENTOS PESOS CON VEINTICINCO CENTAVOS)"),
         QStringLiteral("CNPJ/CPF Nº 12345678901"), QStringLiteral("Casa Matriz Exterior SA"), QStringLiteral("80012345-6"), QStringLiteral("Asunción, "), false,
         {{"Shape7", 0.0521, 7.5312}, {"Shape8", 1.1042, 5.2812}, {"Empresa_RAZAO_SOCIAL", 1.9271, 0}, {"CidadeEmissao", 0.1042, 0},
          {"Emissao", 2.6458, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pais);
        base.exec(QStringLiteral("update orbex.config_orbex set codigo_pais_empresa = %1").arg(QString::fromLatin1(c.pais)));
        mostra([&](TF_RFaturamentoEntrada& j) {
            // RadioButton2 chooses the rural note; which of its layouts is returned then depends
            // on the company's configured model.
            j.RadioButton2->SetChecked(true);
            report::ReportLayout* leiaute = j.PreparaImpressao();
            ASSERT_EQ(leiaute, &j.ppReportNPRRelatorio);
            const report::PreparedReport r = report::prepareReport(*leiaute);
            ASSERT_EQ(r.pageCount(), 2);
            const QStringList t = r.pageTexts(0);
            EXPECT_EQ(t.count(c.dia), 2) << pagina(r, 0).toStdString();
            EXPECT_EQ(t.count(c.extenso), 2);
            EXPECT_EQ(t.count(QStringLiteral("Chave: 990012")), 1);
            EXPECT_EQ(t.count(c.documento), 2);
            EXPECT_EQ(t.count(QStringLiteral("   Nota Promissória Rural ")), 2);
            // The header's name and the signature, in both copies.
            EXPECT_EQ(t.count(c.empresa), 4) << pagina(r, 0).toStdString();
            QStringList praca;
            QStringList compra;
            // Both sentences have a variable middle part, so only their fixed beginning and end
            // are compared, and the matches are collected in page order.
            for (const QString& texto : t) {
                if (texto.startsWith(QStringLiteral("ou à sua ordem na praça de "))) praca << texto;
                if (texto.startsWith(QStringLiteral("pelo valor da compra que lhe fizemos de 38 ")) &&
                    texto.endsWith(QStringLiteral(" para abate conforme Nota(s) Fiscal(is)")))
                    compra << texto;
            }
            // The size must be certain before praca[0] and praca[1] are read.
            ASSERT_EQ(praca.size(), 2);
            EXPECT_TRUE(praca[0].endsWith(QStringLiteral("- a quantia de"))) << praca[0].toStdString();
            // The copies differ by a hyphen. A text ending in "- a quantia de" also ends in " a
            // quantia de", so the second copy needs the negative check to be told apart from the
            // first.
            EXPECT_TRUE(praca[1].endsWith(QStringLiteral(" a quantia de")) && !praca[1].endsWith(QStringLiteral("- a quantia de")));
            EXPECT_EQ(compra.size(), 2);
            if (!c.cnpj.isEmpty()) {
                EXPECT_EQ(t.count(c.cnpj), 2);
            }
            // The first copy's header: the upper half of the page.
            const double meio = r.pageSizePoints().height() / 2;
            // Both copies use the same item names, so the name alone would not tell them apart;
            // the top edge does. The pointer returned refers into `r` and is valid only as long as
            // `r` is.
            auto primeiro = [&](const char* nome) -> const report::PreparedItem* {
                for (const report::PreparedItem& item : r.pages[0].items)
                    if (item.name == QLatin1String(nome) && item.rect.top() < meio) return &item;
                return nullptr;
            };
            for (const Posicao& p : c.posicoes) {
                SCOPED_TRACE(p.item);
                const report::PreparedItem* item = primeiro(p.item);
                ASSERT_NE(item, nullptr);
                // Item positions are in points from the page's edge. Dividing by 72 gives inches,
                // and taking off the 8 mm margin gives the distance from the band. Shape7 at home
                // stands at 8 + 130 = 138 mm, about 391.2 points, which comes back to 5.118
                // inches.
                EXPECT_NEAR(item->rect.left() / 72 - 8 * mm, p.esquerda, 1e-3);
                if (p.largura > 0) {
                    EXPECT_NEAR(item->rect.width() / 72, p.largura, 1e-3);
                }
            }
            // The logo's frame must be missing from the prepared page abroad, not merely moved, so
            // a null result is the expected one there.
            EXPECT_EQ(primeiro("Shape6") != nullptr, c.molduraDoLogotipo);
            const report::PreparedItem* cidade = primeiro("CidadeEmissao");
            ASSERT_NE(cidade, nullptr);
            // The city's item includes the comma and space that lead to the date.
            EXPECT_EQ(cidade->text, c.cidade);
        });
    }
}

// The second layout: the newest title's note in both halves; the contract page only
// when "Gerar N.P.R. com Contrato" is checked, with every printed title by due date
// and the farmer's name kept as text even when it looks like markup.
TEST_F(RFaturamentoEntrada, NotaPromissoriaRuralSegundoModeloComEsemContrato) {
    base.exec(QStringLiteral("update orbex_pec.parametros set modelo_npr = 1 where codigo_empresa = 1;"
                             "update orbex_ven.entidade set nome = 'Maria <b>Pecuarista' where id_entidade = 990001;"
                             "insert into orbex_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,"
                             "  quantidade) values (990001, 990201, 1, 38)"));
    // The same data is printed twice, each time from a new window, so the check box is the only
    // difference between the passes.
    for (const bool comContrato : {false, true}) {
        SCOPED_TRACE(comContrato);
        mostra([&](TF_RFaturamentoEntrada& j) {
            j.RadioButton2->SetChecked(true);
            j.cbContrato->SetChecked(comContrato);
            report::ReportLayout* leiaute = j.PreparaImpressao();
            ASSERT_EQ(leiaute, &j.ppReportNPRModelo2);
            const report::PreparedReport r = report::prepareReport(*leiaute);
            // Unlike the first layout, the two printed titles do not give two notes: a single page
            // holds the note, and the contract adds the second page.
            ASSERT_EQ(r.pageCount(), comContrato ? 2 : 1);
            const QStringList t = r.pageTexts(0);
            // This layout writes "mês" with its accent, while the first one prints "mes"; the
            // expected texts are not interchangeable.
            EXPECT_EQ(t.count(QStringLiteral("Oito dia(s) do mês de FEVEREIRO de 2027")), 2) << pagina(r, 0).toStdString();
            EXPECT_EQ(t.count(QStringLiteral("R$ 500,25")), 2);
            EXPECT_EQ(t.count(QStringLiteral("(QUINHENTOS REAIS E VINTE E CINCO CENTAVOS)")), 2);
            EXPECT_EQ(t.count(QStringLiteral("conforme Nota(s) Fiscal(is) Fatura Nº(s) 4410")), 2);
            // The breed or kind of cattle stands between the fixed parts and is left unchecked.
            // The head count appears here both as a number and in words.
            EXPECT_EQ(std::count_if(t.begin(), t.end(),
                                    [](const QString& texto) {
                                        return texto.startsWith(QStringLiteral("pelo valor da compra que lhe fizemos de 38 (trinta e oito) ")) &&
                                               texto.endsWith(QStringLiteral(" para abate"));
                                    }),
                      2);
            EXPECT_EQ(t.count(QStringLiteral("CNPJ/CPF Nº 123.456.789-01")), 2);
            EXPECT_EQ(t.count(QStringLiteral("Chave: 990012")), 1);
            EXPECT_EQ(t.count(QStringLiteral("1ª Via")), 1);
            EXPECT_EQ(t.count(QStringLiteral("2ª Via")), 1);
            QStringList praca;
            for (const QString& texto : t)
                if (texto.startsWith(QStringLiteral("na praça de (Campo Grande"))) praca << texto;
            ASSERT_EQ(praca.size(), 2);
            EXPECT_TRUE(praca[0].endsWith(QStringLiteral(")- a quantia de"))) << praca[0].toStdString();
            EXPECT_TRUE(praca[1].endsWith(QStringLiteral(") a quantia de"))) << praca[1].toStdString();
            // This return leaves only the lambda, so the loop goes on to the pass with the
            // contract.
            if (!comContrato) return;
            // The contract's values sit inside longer paragraphs, so it is searched as joined text
            // and not item by item.
            const QString contrato = pagina(r, 1);
            for (const char* esperado :
                 {"CONTRATO PARTICULAR DE COMPRA E VENDA DE GADO PARA ABATE", "VENDEDOR: Maria <b>Pecuarista, inscrição de produtor 28.123.456-7",
                  "O VENDEDOR vende à COMPRADORA 38 (trinta e oito) cabeças de", "Campo Grande, 10 de DEZEMBRO de 2026", "O preço total é de R$ 1.500,25 (MIL E QUINHENTOS REAIS E VINTE E CINCO CENTAVOS)", "4410 emitida em: 10/12/2026",
                  "conta NÃO INFORMADO, agência NÃO INFORMADO, banco NÃO INFORMADO",
                  "Vencimentos: 09/JAN/2027 - R$ 1.000,00 / 08/FEV/2027 - R$ 500,25.", "Testemunha 2"}) {
                SCOPED_TRACE(esperado);
                EXPECT_TRUE(contrato.contains(QString::fromUtf8(esperado))) << contrato.toStdString();
            }
        });
    }
}

// Abroad the second layout's headers and its contract show the company's document
// through the country's mask.
TEST_F(RFaturamentoEntrada, SegundoModeloNoExteriorMascaraODocumentoDaEmpresa) {
    // No cattle item is inserted for the invoice here, so this test checks the company's document
    // and leaves the head count alone.
    base.exec(QStringLiteral("update orbex_pec.parametros set modelo_npr = 1 where codigo_empresa = 1;"
                             "update orbex.config_orbex set codigo_pais_empresa = 5860;"
                             "update orbex_fis.empresa set cgc = '800123456' where codigo_empresa = 1"));
    mostra([&](TF_RFaturamentoEntrada& j) {
        j.RadioButton2->SetChecked(true);
        j.cbContrato->SetChecked(true);
        report::ReportLayout* leiaute = j.PreparaImpressao();
        ASSERT_EQ(leiaute, &j.ppReportNPRModelo2);
        const report::PreparedReport r = report::prepareReport(*leiaute);
        ASSERT_EQ(r.pageCount(), 2);
        // Once in the header of each half of the note page.
        EXPECT_EQ(r.pageTexts(0).count(QStringLiteral("80012345-6")), 2) << pagina(r, 0).toStdString();
        EXPECT_TRUE(pagina(r, 1).contains(QStringLiteral("CNPJ 80012345-6"))) << pagina(r, 1).toStdString();
    });
}

// Heads in words: the amount in words without its currency, in lower case.
TEST(CabecasPorExtenso, NumeroSemAMoeda) {
    // The cases cover the irregular forms: exactly 100 is "cem", and 1250 starts with "mil"
    // without "um" before it and has an "e" only before the tens.
    const std::pair<double, const char*> casos[] = {
        {1, "um"}, {21, "vinte e um"}, {38, "trinta e oito"}, {100, "cem"}, {1250, "mil duzentos e cinquenta"}};
    // The function is called on its own, without the fixture, so this test needs neither a window
    // nor any rows.
    for (const auto& [cabecas, texto] : casos) EXPECT_EQ(rfaturamento::CabecasPorExtenso(cabecas), QString::fromUtf8(texto)) << cabecas;
}

}  // namespace
