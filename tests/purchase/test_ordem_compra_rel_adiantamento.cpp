// The settlement report of an order (layout A) and the farmer's e-mail through the
// notification outbox, on demo order 26001: lot 26001 with BOI 10 heads 3,000 kg at
// 300.00/@ (60,000.00) and VACA 5 heads 1,200.05 kg at 270.00/@ (21,600.90), a general
// total of 81,600.90 over 4,200.05 kg net.

#include <gtest/gtest.h>

#include "platform/data/Query.h"
#include "platform/report/ReportEngine.h"
#include "platform/ui/Dialogs.h"
#include "src/purchase/U_OrdemCompraDetalheRelAdiantamento.h"
#include "tests/purchase/FixtureOrdemCompra.h"

namespace {

using testsupport::GravacaoOrdemCompra;

// Fixture for the layout A report and its e-mail. A test sets the form's public fields, then calls
// textos(), which prepares the report again from the current data and returns the printed texts;
// apos() picks the value that follows a label.
class RelAdiantamento : public GravacaoOrdemCompra {
protected:
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        // Sets the parameters that decide which lines are printed and what they are called, so the
        // expected texts do not depend on the demo's own settings. Tests change single values
        // afterwards and call textos() again.
        base.exec(QStringLiteral(
            "update orbex_pec.parametros set imprime_inss = 1, layout_acerto = 'A', descricao_funrural = 'Funrural' where codigo_empresa = 1;"
            "update orbex_pec.parametro_ordem_compra_gado set programa_bonus = 0 where codigo_empresa = 1;"
            "update orbex_fis.empresa set nome_fantasia = 'FRIGOSUL', cidade = 'CAMPO GRANDE', uf = 'MS',"
            " e_mail_comprador = 'compras@frigosul.com.br' where codigo_empresa = 1;"
            "update orbex_pec.ordem_compra_gado set data_abate = date '2026-03-10' where id_ordem_compra_gado = 26001"));
        form = ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(nullptr);
        // EnviarEmail() takes no arguments, so the order has to be set on the form. The rate of
        // 1.5 feeds the estimate made before a settlement: 60,000.00 at 1.5 % is 900.00.
        form->vORDEM_COMPRA = 26001;
        form->v_aliquota_funrural = 1.5;
    }
    void TearDown() override {
        if (form != nullptr) form->Free();
        GravacaoOrdemCompra::TearDown();
    }
    QStringList textos() {
        // The advance, the lot filter and the advance flag are read from the form at the moment of
        // the call, so a test must assign them before textos(). The fifth argument, 0 here, is the
        // single-receipt flag that the layout B fixture varies.
        form->PreparaRelatorio(26001, form->vVALOR_ADIANTAMENTO, form->vFILTRA_LOTE_ABATE, form->vINFORMA_ADTO, 0, 0);
        // A fixed clock keeps the printed texts the same on whatever day the tests run.
        const report::PreparedReport p = report::prepareReport(form->ppRelatorioA, {.now = QDateTime(QDate(2026, 3, 16), QTime(9, 0))});
        QStringList t;
        for (int i = 0; i < p.pageCount(); ++i) t << p.pageTexts(i);
        return t;
    }
    static QString apos(const QStringList& t, const QString& rotulo) {
        // Takes the first occurrence of the label and the text printed right after it. A label
        // that is absent, or is the last text, yields "<sem ...>", which matches no expected value
        // and names the missing label in the failure message.
        const qsizetype i = t.indexOf(rotulo);
        return i < 0 || i + 1 >= t.size() ? QStringLiteral("<sem ") + rotulo + QStringLiteral(">") : t[i + 1];
    }
    void acerto() {
        // A settlement of the lot with its own Funrural (a cent above the lot's share),
        // expenses, advance and Fundesa of 0.75 a head.
        base.exec(QStringLiteral(
            "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, cancelado, aliquota_funrural, valor_funrural,"
            " valor_despesas, valor_adiantamento, valor_fundesa_cabeca) values (29500, 26001, date '2026-03-11', 0, 1.5, 1224.02, 50, 300, 0.75);"
            "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values (29500, 29500, 26001)"));
    }
    TF_OrdemCompraDetalheRelAdiantamento* form = nullptr;
};

}  // namespace

TEST_F(RelAdiantamento, LayoutATotalsBeforeAndAfterTheSettlement) {
    struct Caso {
        const char* nome;
        bool liquidado;
        int informaAdto;
        double adiantamento;
        double aliquotaFundepec;
        QStringList esperado;  // Funrural, advance, expenses, net total, Fundepec
    };
    // Unsettled: Funrural estimated per price row, 900.00 + ROUND(324.0135) = 1,224.01;
    // 81,600.90 − 500.00 − 1,224.01 = 79,876.89.
    // Settled: the settlement's 1,224.02; 81,600.90 − 50 − 300 − 1,224.02 − 15 × 0.75 = 80,015.63.
    // Fundepec at 0.2 % before the settlement: the MS price list (BOI 285.00, VACA 275.00)
    // × heads = 4,225.00 → 8.45 off the total.
    const Caso casos[] = {
        {"sem acerto, adiantamento digitado", false, 1, 500, 0, {"1.224,01", "500,00", "0,00", "79.876,89", "0,00"}},
        {"sem acerto, digitado zero", false, 1, 0, 0, {"1.224,01", "0,00", "0,00", "80.376,89", "0,00"}},
        {"sem acerto, Fundepec da pauta", false, 1, 500, 0.2, {"1.224,01", "500,00", "0,00", "79.868,44", "8,45"}},
        {"acertado, soma dos adiantamentos", true, 0, 999, 0, {"1.224,02", "300,00", "50,00", "80.015,63", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.liquidado) acerto();
        // The rate is written in every round, so the 0.2 of the Fundepec case does not carry over
        // into the settled one.
        base.exec(QStringLiteral("update orbex_pec.parametros set aliquota_fundepec = %1 where codigo_empresa = 1").arg(c.aliquotaFundepec));
        form->vINFORMA_ADTO = c.informaAdto;
        form->vVALOR_ADIANTAMENTO = c.adiantamento;
        const QStringList t = textos();
        EXPECT_EQ(apos(t, QStringLiteral("Funrural")), c.esperado[0]);
        EXPECT_EQ(apos(t, QStringLiteral("Adiantamento")), c.esperado[1]);
        EXPECT_EQ(apos(t, QStringLiteral("Despesas")), c.esperado[2]);
        EXPECT_EQ(apos(t, QStringLiteral("Média Unitário")), QStringLiteral("291,429"));
        // With Fundesa the levy's line reads "Fundesa" and shows it.
        if (c.liquidado) {
            // 15 heads at 0.75 give 11.25.
            EXPECT_EQ(apos(t, QStringLiteral("Fundesa")), QStringLiteral("11,25"));
        } else {
            EXPECT_EQ(apos(t, QStringLiteral("Fundepec")), c.esperado[4]);
        }
        // Without the bonus programme the caption is hidden, the value still printed.
        EXPECT_FALSE(t.contains(QStringLiteral("Total Geral")));
        // The net total is looked for anywhere in the texts, because with its caption hidden there
        // is no label to find it by.
        EXPECT_TRUE(t.contains(c.esperado[3]));
        // 10 heads of BOI and 5 of VACA.
        EXPECT_EQ(apos(t, QStringLiteral("Totais")), QStringLiteral("15"));
        EXPECT_TRUE(t.contains(QStringLiteral("81.600,90")));
        EXPECT_TRUE(t.contains(QStringLiteral("Pag.: 1 de 1")));
    }
}

TEST_F(RelAdiantamento, LinesOfTheLotSetAndTheLabelsOfTheParameters) {
    // Opened without the lot filter (the billing window) key 1 is not read; a lot set
    // from key 1 that holds no lot of the order gives an empty report.
    LimpaClausulaIn(1);
    // The set holds a number that is no lot of the order, so the two calls below differ only by
    // the filter flag: with 0 the order's total is printed, with 1 it is gone.
    InsereClausulaIn(1, 99999);
    form->vFILTRA_LOTE_ABATE = 0;
    EXPECT_TRUE(textos().contains(QStringLiteral("81.600,90")));
    form->vFILTRA_LOTE_ABATE = 1;
    EXPECT_FALSE(textos().contains(QStringLiteral("81.600,90")));
    // The number is added to the set, which still holds 99999. The unknown number does no harm
    // once a lot of the order is in the set as well.
    InsereClausulaIn(1, 26001);
    base.exec(QStringLiteral("update orbex_pec.parametros set digita_funrural_ordem_compra = 1, imprime_inss = 0 where codigo_empresa = 1"));
    const QStringList t = textos();
    // The line prints the lot's number, 1, not its id 26001.
    EXPECT_EQ(apos(t, QStringLiteral("Lote:")), QStringLiteral("1"));
    // With these parameters the expenses line is expected under the label "Descontos", so the old
    // label must be gone as well.
    EXPECT_TRUE(t.contains(QStringLiteral("Descontos")));
    EXPECT_FALSE(t.contains(QStringLiteral("Despesas")));
    // Funrural neither shown nor deducted: 81,600.90 − 0 advance.
    EXPECT_FALSE(t.contains(QStringLiteral("Funrural")));
    EXPECT_TRUE(t.contains(QStringLiteral("81.600,90")));
    // Brazil (1058) shows no currency line.
    EXPECT_FALSE(t.contains(QStringLiteral("Moneda:")));
}

// Needs neither database nor form, since FormataMoeda is static.
TEST(RelAdiantamentoMoeda, GeneralTotalByTheOrdersCurrency) {
    struct Caso {
        const char* moeda;
        double valor;
        const char* esperado;
    };
    // Dollars show at least two and at most four decimal places: 1234.5 becomes 1.234,50 and
    // 10.12345 is rounded to 10,1235. Guaranis are rounded to whole units, 1234567.6 to 1.234.568.
    // The real carries no prefix.
    const Caso casos[] = {{"DOLAR", 1234.5, "USD 1.234,50"},  {"DOLAR", 10.12345, "USD 10,1235"},
                          {"GUARANI", 1234567.6, "GS 1.234.568"}, {"REAL", 81600.9, "81.600,90"}};
    for (const Caso& c : casos)
        EXPECT_EQ(TF_OrdemCompraDetalheRelAdiantamento::FormataMoeda(QString::fromLatin1(c.moeda), c.valor), QString::fromUtf8(c.esperado))
            << c.moeda;
}

TEST_F(RelAdiantamento, TheEmailIsQueuedWithItsReportInTheOutbox) {
    const qint64 pecuarista = base.scalar(QStringLiteral(
        "select id_entidade_proprietario from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = 26001")).toLongLong();
    // The demo's own addresses are removed first so that the recipient list is known. The general
    // address has blanks around it that must be trimmed, the 'FI' address must stay out, and the
    // subject repeats one placeholder to show that both occurrences are replaced.
    base.exec(QStringLiteral("update orbex_ven.entidade set e_mail = ' geral@fazenda.com.br ' where id_entidade = %1;"
                             "delete from orbex_ven.entidade_email where id_entidade = %1;"
                             "insert into orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) values"
                             " (29500, %1, 'PE', 'joao@fazenda.com.br'), (29501, %1, 'FI', 'fin@fazenda.com.br'),"
                             " (29502, %1, 'PE', 'maria@fazenda.com.br');"
                             "update orbex.auto_texto set assunto = 'Abate <DATA_ABATE> <UF_EMPRESA>/<UF_EMPRESA>',"
                             " mensagem = 'Prezado <NOME_PECUARISTA>, <NOME_FANTASIA_EMPRESA> de <CIDADE_EMPRESA>.' where id_auto_texto = 8")
                  .arg(pecuarista));
    const QString nome = base.scalar(QStringLiteral("select nome from orbex_ven.entidade where id_entidade = %1").arg(pecuarista)).toString();
    // This local seam hides the one the fixture provides, so its texts hold nothing but the
    // messages of this call.
    ui::ScriptedSeam seam;
    seam.AnswerMessage(ui::IDYES);
    form->vINFORMA_ADTO = 0;
    form->EnviarEmail();
    // The single message is the question answered with Yes. A second one would be an error text,
    // which is why the messages are printed on failure.
    EXPECT_TRUE(seam.Texts().size() == 1) << seam.Texts().join(QStringLiteral(" | ")).toStdString();
    // The query has no condition, so it relies on the outbox holding just this notification. The
    // creation date is compared inside the SQL and appears as "t", which keeps the current day out
    // of the expected text.
    EXPECT_EQ(base.scalar(QStringLiteral(
                  "select concat_ws('|', id_processo_notificacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, chave,"
                  " codigo_empresa, data_criacao = trunc(sysdate()), usuario_criacao) from orbex.notificacao")).toString().toStdString(),
              (QStringLiteral("8|E|compras@frigosul.com.br|geral@fazenda.com.br;joao@fazenda.com.br;maria@fazenda.com.br|"
                             "Abate 10/03/2026 MS/MS|Prezado ") + nome +
                  QStringLiteral(", FRIGOSUL de CAMPO GRANDE.|0|ORBEX_PEC.LOTE_ABATE|0|1|t|OPERADOR")).toStdString());
    // Joins every attachment in the outbox, so an extra file would show up in the text. The
    // leading bytes are compared to check that the content is a PDF and not just a file with that
    // name. A boolean joined with || reads "true", whereas concat_ws above gives "t".
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(nome_arquivo || ':' || (substr(anexo, 1, 5) = '\\x255044462d'::bytea), ',')"
                                         " from orbex.notificacao_anexo a join orbex.notificacao n using (id_notificacao)")).toString(),
              QStringLiteral("ACERTO_OC26001.PDF:true"));
}

TEST_F(RelAdiantamento, AMissingAddressStopsTheEmailWithNothingWritten) {
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* mensagem;
    };
    // Each statement breaks one address. The second case sets the general address to blanks, which
    // must count as having none, and removes the 'PE' addresses, so no recipient is left.
    const Caso casos[] = {
        {"sem remetente", "update orbex_fis.empresa set e_mail_comprador = null where codigo_empresa = 1",
         "É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -> Parâmetros Internet ->  E-Mail Setor Compras)"},
        {"sem destinatário",
         "update orbex_ven.entidade set e_mail = '  ' where id_entidade = (select id_entidade_proprietario"
         " from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = 26001);"
         "delete from orbex_ven.entidade_email where tipo_mail = 'PE' and id_entidade = (select id_entidade_proprietario"
         " from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = 26001)",
         "Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado\nnos Dados Gerais da Entidade ou então "
         "e-mail do tipo \"Pessoal\" na relação de e-mails\ncadastrados."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both general addresses are restored before a case breaks one of them. Without this, the
        // missing sender of the first case would also stop the second, and its own message would
        // never appear.
        base.exec(QStringLiteral("update orbex_fis.empresa set e_mail_comprador = 'compras@frigosul.com.br' where codigo_empresa = 1;"
                                 "update orbex_ven.entidade set e_mail = 'geral@fazenda.com.br' where id_entidade = (select"
                                 " id_entidade_proprietario from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = 26001)"));
        base.exec(QString::fromUtf8(c.preparo));
        ui::ScriptedSeam seam;
        seam.AnswerMessage(ui::IDYES);
        form->EnviarEmail();
        // ASSERT and not EXPECT, because the next line indexes the second text. The first text is
        // the question, the second the refusal.
        ASSERT_EQ(seam.Texts().size(), 2);
        EXPECT_EQ(seam.Texts()[1], QString::fromUtf8(c.mensagem));
        EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex.notificacao")).toInt(), 0);
    }
}

namespace {

// "Imprimir Acerto" of the editor on demo order 26002 (lots 26002 and 26003).
class ImprimirAcerto : public GravacaoOrdemCompra {
protected:
    void TearDown() override {
        // The test releases the editor itself after each case and sets the pointer to null, so
        // this finds something only when a case was left early.
        if (detalhe != nullptr) detalhe->Free();
        GravacaoOrdemCompra::TearDown();
    }
    // The lot set handed to the report, its single-receipt flag and the lot focused after.
    struct Visto {
        QString lotes;
        // Both flags start at -1, which is neither of their real values, so a report window that
        // never opened shows up as a mismatch.
        int reciboUnico = -1;
        int filtra = -1;
    };
    // Opens a new list and a new editor on every call, so the caller has to free both and set the
    // pointers to null before calling again. It returns what the report window saw while it was
    // open.
    Visto imprime(bool reciboUnico, qint64 foco, const QList<qint64>& marcados = {}) {
        abreLista(26002);
        detalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
        detalhe->MainTable = &lista->MainTable;
        detalhe->Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
        detalhe->Q_Parametros.Open();
        detalhe->Q_LoteAbate.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(26002);
        detalhe->Q_LoteAbate.Open();
        // Selecting works on the current row, so each lot is located first. This moves the cursor,
        // and the focused lot is therefore located after the loop.
        for (qint64 lote : marcados) {
            EXPECT_TRUE(detalhe->Q_LoteAbate.Locate(QStringLiteral("ID_LOTE_ABATE"), lote));
            detalhe->cxGrid2->SetCurrentRowSelected(true);
        }
        EXPECT_TRUE(detalhe->Q_LoteAbate.Locate(QStringLiteral("ID_LOTE_ABATE"), foco));
        detalhe->cbxReciboUnico->SetChecked(reciboUnico);
        Visto v;
        // The set is read while the window is open, at the moment the report would use it.
        // Returning mrCancel leaves the window without printing anything.
        seam.OnShowModal([&v](QWidget& janela) {
            auto& f = dynamic_cast<TF_OrdemCompraDetalheRelAdiantamento&>(janela);
            db::Query q(db::Data_Base());
            q.SQL = {QStringLiteral("select string_agg(numero::text, ',' order by numero) l from orbex.clausula_in where chave = 1")};
            q.Open();
            v.lotes = q.FieldByName(QStringLiteral("l")).AsString();
            v.reciboUnico = f.vIMPRIME_RECIBO_UNICO;
            v.filtra = f.vFILTRA_LOTE_ABATE;
            return static_cast<int>(ui::mrCancel);
        });
        detalhe->SpeedButton5->Click();
        // The button must leave the grid on the lot the user was on, even when the set it gathered
        // covers other lots.
        EXPECT_EQ(detalhe->Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger(), foco);
        return v;
    }
    TF_OrdemCompraDetalhe* detalhe = nullptr;
};

}  // namespace

TEST_F(ImprimirAcerto, TheLotSetOfKeyOne) {
    struct Caso {
        const char* nome;
        bool acertoConjunto;
        bool reciboUnico;
        qint64 foco;
        const char* lotes;
        QList<qint64> marcados = {};
    };
    // A third lot (29890) of the order, so that the rows marked in the grid differ
    // from the whole order.
    base.exec(QStringLiteral("insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia)"
                             " values (29890, 26002, 90, 2)"));
    // The case with the shared settlement comes last, because its rows stay in the database and
    // would widen the set of the "lote atual" case from 26003 to both lots.
    const Caso casos[] = {
        {"lote atual", false, false, 26003, "26003"},
        {"recibo único sem linhas marcadas: todos os lotes", false, true, 26003, "26002,26003,29890"},
        {"recibo único com duas linhas marcadas: só elas", false, true, 26003, "26002,29890", {26002, 29890}},
        {"uma linha marcada vale como nenhuma", false, true, 26003, "26002,26003,29890", {29890}},
        {"linhas marcadas sem recibo único: o lote atual", false, false, 26003, "26003", {26002, 29890}},
        // A cancelled settlement of lot 26003 alone gathers nothing.
        {"lote que divide o acerto com outro", true, false, 26003, "26002,26003"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Settlement 29501 covers lots 26002 and 26003 and is in force, so printing 26003 also
        // brings in 26002. Lot 29890 belongs to no settlement and stays out, although it is part
        // of the same order.
        if (c.acertoConjunto)
            base.exec(QStringLiteral(
                "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, situacao_acerto, cancelado) values"
                " (29501, 26002, date '2026-03-11', 'C', 0), (29502, 26002, date '2026-03-11', 'C', 1);"
                "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values"
                " (29501, 29501, 26002), (29502, 29501, 26003), (29503, 29502, 26003)"));
        const Visto v = imprime(c.reciboUnico, c.foco, c.marcados);
        EXPECT_EQ(v.lotes, QString::fromLatin1(c.lotes));
        EXPECT_EQ(v.reciboUnico, c.reciboUnico ? 1 : 0);
        EXPECT_EQ(v.filtra, 1);
        // Both windows are closed within the round so that the next case starts without rows
        // marked by this one. The null pointers also keep TearDown from freeing the editor a
        // second time.
        detalhe->Free();
        detalhe = nullptr;
        lista->Free();
        lista = nullptr;
    }
}

namespace {

// Layout B on demo order 26002: lot 26002 (number 2, sequence 1) BOI 8 heads 2,400 kg
// at 300.00/@ = 160 @ = 48,000.00; lot 26003 (number 3, sequence 1) VACA 4 heads
// 960 kg at 270.00/@ = 64 @ = 17,280.00; a typed advance of 100.00.
class RelAdiantamentoB : public GravacaoOrdemCompra {
protected:
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        base.exec(QStringLiteral("update orbex_pec.parametros set layout_acerto = 'B' where codigo_empresa = 1"));
        form = ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(nullptr);
    }
    void TearDown() override {
        if (form != nullptr) form->Free();
        GravacaoOrdemCompra::TearDown();
    }
    // Passes order 26002, an advance of 100, no lot filter and the advance flag at 1; only the
    // single-receipt flag varies between tests. The advance is an argument here, so the form's
    // fields are not set.
    QStringList textos(int reciboUnico) {
        form->PreparaRelatorio(26002, 100, 0, 1, reciboUnico, 0);
        // Confirms that the parameter really selects layout B. The report is prepared from
        // ppRelatorioB directly, so a wrong choice would otherwise go unnoticed.
        EXPECT_EQ(form->RelatorioDoLeiaute(), &form->ppRelatorioB);
        const report::PreparedReport p = report::prepareReport(form->ppRelatorioB, {.now = QDateTime(QDate(2026, 3, 16), QTime(9, 0))});
        QStringList t;
        for (int i = 0; i < p.pageCount(); ++i) t << p.pageTexts(i);
        return t;
    }
    // The texts after the n-th occurrence (0-based) of a label.
    static QStringList apos(const QStringList& t, const QString& rotulo, int quantos, int ocorrencia = 0) {
        qsizetype i = -1;
        for (int k = 0; k <= ocorrencia; ++k) {
            // Each search starts just after the previous hit, and the initial -1 makes the first
            // one start at 0. When there are fewer occurrences than asked for, the result is one
            // "<sem ...>" item, which fails the comparison without reading past the list.
            i = t.indexOf(rotulo, i + 1);
            if (i < 0) return {QStringLiteral("<sem ") + rotulo + QStringLiteral(">")};
        }
        return t.mid(i + 1, quantos);
    }
    TF_OrdemCompraDetalheRelAdiantamento* form = nullptr;
};

}  // namespace

TEST_F(RelAdiantamentoB, OneGroupPerLotEachWithItsOwnDeductions) {
    // Lot 26002 settled with Funrural at 1.5 % (720.00) and Fundesa at 0.50 a head (4.00).
    base.exec(QStringLiteral(
        "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, cancelado, aliquota_funrural, valor_funrural,"
        " valor_fundesa_cabeca) values (29503, 26002, date '2026-03-11', 0, 1.5, 720, 0.5);"
        "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values (29504, 29503, 26002)"));
    const QStringList t = textos(0);
    EXPECT_EQ(apos(t, QStringLiteral("Lote / Sequencia:"), 1, 0), QStringList{QStringLiteral("2 / 1")});
    EXPECT_EQ(apos(t, QStringLiteral("Lote / Sequencia:"), 1, 1), QStringList{QStringLiteral("3 / 1")});
    // Line, sums (head, net, average unit value, arroba, total, average arroba), deductions.
    EXPECT_EQ(apos(t, QStringLiteral("Funrural:"), 1, 0), QStringList{QStringLiteral("720,00")});
    EXPECT_EQ(apos(t, QStringLiteral("Fundesa"), 1, 0), QStringList{QStringLiteral("4,00")});
    // 48,000.00 − 720.00 − 4.00 − 100.00 = 47,176.00: the typed advance is taken off the settled
    // lot as well.
    EXPECT_EQ(apos(t, QStringLiteral("Valor Líquido:"), 1, 0), QStringList{QStringLiteral("47.176,00")});
    EXPECT_EQ(apos(t, QStringLiteral("Funrural:"), 1, 1), QStringList{QStringLiteral("0,00")});
    // This is occurrence 0 although it belongs to the second group, because the first group prints
    // its levy under the label "Fundesa".
    EXPECT_EQ(apos(t, QStringLiteral("FundePec:"), 1, 0), QStringList{QStringLiteral("0,00")});
    // 17,280.00 − 100.00 = 17,180.00. The lot has no settlement, and the fixture sets no Funrural
    // rate on the form.
    EXPECT_EQ(apos(t, QStringLiteral("Valor Líquido:"), 1, 1), QStringList{QStringLiteral("17.180,00")});
    EXPECT_EQ(apos(t, QStringLiteral("Adiantamento"), 1, 1), QStringList{QStringLiteral("100,00")});
    EXPECT_TRUE(t.contains(QStringLiteral("48.000,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("17.280,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("Resumo por Acabamento de Carcaça")));
}

TEST_F(RelAdiantamentoB, ASingleReceiptIsOneGroupOfEveryLot) {
    const QStringList t = textos(1);
    EXPECT_EQ(t.count(QStringLiteral("Lote / Sequencia:")), 1);
    // The numbers of both lots share one line, in place of the "number / sequence" pair printed
    // for a lot on its own.
    EXPECT_EQ(apos(t, QStringLiteral("Lote / Sequencia:"), 1), QStringList{QStringLiteral("2, 3")});
    // 12 heads, 3,360 kg, 65,280.00 over 224 @ = 291.4286 a @, 3,360 / 12 / 15 = 18.67 @ a head.
    EXPECT_TRUE(t.contains(QStringLiteral("291,4286")));
    EXPECT_TRUE(t.contains(QStringLiteral("18,67")));
    EXPECT_TRUE(t.contains(QStringLiteral("65.280,00")));
    // 65,280.00 − 100.00: the advance is deducted once for the joint group, whereas separate
    // groups deduct it in each.
    EXPECT_EQ(apos(t, QStringLiteral("Valor Líquido:"), 1), QStringList{QStringLiteral("65.180,00")});
    EXPECT_EQ(t.count(QStringLiteral("Resumo por Acabamento de Carcaça")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Pag.: 1 de 1")));
}

namespace {

// The e-mail with the slaughter slips of demo order 26800 (lots 26800 and 26801).
class EmailRomaneios : public GravacaoOrdemCompra {
protected:
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        // The sender and recipient addresses are filled in because EnviarEmail() stops at a
        // missing one before it writes anything. Layout A gives the report that heads the
        // attachments.
        base.exec(QStringLiteral(
            "update orbex_pec.parametros set layout_acerto = 'A' where codigo_empresa = 1;"
            "update orbex_fis.empresa set e_mail_comprador = 'compras@frigosul.com.br' where codigo_empresa = 1;"
            "update orbex_ven.entidade set e_mail = 'geral@fazenda.com.br' where id_entidade = (select id_entidade_proprietario"
            " from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = 26800)"));
        form = ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(nullptr);
        form->vORDEM_COMPRA = 26800;
        // Ticking this box is what adds the slaughter slips to the e-mail; the RelAdiantamento
        // fixture leaves it alone and gets the report as the sole attachment.
        form->chkRomaneioDoAbate->SetChecked(true);
    }
    void TearDown() override {
        if (form != nullptr) form->Free();
        GravacaoOrdemCompra::TearDown();
    }
    // The attachments of the outbox as "name:kind", kind "pdf" or the text's first line.
    QString anexos() {
        // Reads every attachment in the outbox in id order, so the text also fixes the order in
        // which they were written. Anything that is not a PDF shows as "texto" when it has content
        // and as "vazio" when it is empty, so an empty slip fails the comparison.
        return base
            .scalar(QStringLiteral(
                "select string_agg(nome_arquivo || ':' || case when substr(anexo, 1, 4) = '\\x25504446'::bytea then 'pdf'"
                " else case when length(anexo) > 0 then 'texto' else 'vazio' end end, ',' order by id_notificacao_anexo)"
                " from orbex.notificacao_anexo"))
            .toString();
    }
    TF_OrdemCompraDetalheRelAdiantamento* form = nullptr;
};

}  // namespace

TEST_F(EmailRomaneios, TheSlipsOfEachLayoutAreAttachedAfterTheReport) {
    struct Caso {
        const char* leiaute;
        const char* anexos;
    };
    // The layouts are SQL literals with their own quotes, which lets the first case store a real
    // NULL. NULL and LAYOUT_G give one text file for each of the two lots, while layout_h, written
    // here in lower case, gives one PDF for the whole order.
    const Caso casos[] = {
        {"NULL", "ACERTO_OC26800.PDF:pdf,ROMANEIO_DE_ABATE_ACERTO_OC26800LOTE_26800.txt:texto,"
                 "ROMANEIO_DE_ABATE_ACERTO_OC26800LOTE_26801.txt:texto"},
        {"'LAYOUT_G'", "ACERTO_OC26800.PDF:pdf,ROMANEIO_DE_ABATE_ACERTO_OC26800LOTE_26800.txt:texto,"
                       "ROMANEIO_DE_ABATE_ACERTO_OC26800LOTE_26801.txt:texto"},
        {"'layout_h'", "ACERTO_OC26800.PDF:pdf,ROMANEIO_DE_ABATE_ACERTO_OC26800.PDF:pdf"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.leiaute);
        // The outbox is emptied in every round because anexos() reads all of it. The attachments
        // go first, as they refer to their notification.
        base.exec(QStringLiteral("delete from orbex.notificacao_anexo; delete from orbex.notificacao;"
                                 "update orbex.config_orbex set layout_romaneio_ordem_compra = %1")
                      .arg(QLatin1String(c.leiaute)));
        ui::ScriptedSeam seam;
        seam.AnswerMessage(ui::IDYES);
        form->EnviarEmail();
        EXPECT_EQ(seam.Texts().size(), 1) << seam.Texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(anexos().toStdString(), std::string(c.anexos));
    }
}

TEST_F(EmailRomaneios, AFailingSlipLeavesNoEmailQueued) {
    // The weighing slips read the carcass weighings; without them the first slip fails.
    base.exec(QStringLiteral("update orbex.config_orbex set layout_romaneio_ordem_compra = 'LAYOUT_G';"
                             "alter table orbex_pec.carcaca_pesagem rename to carcaca_pesagem_fora"));
    ui::ScriptedSeam seam;
    seam.AnswerMessage(ui::IDYES);
    // An error while a slip is being built leaves EnviarEmail() as an exception. This differs from
    // the refused attachment in the next test, which is reported to the user in a message.
    EXPECT_ANY_THROW(form->EnviarEmail());
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex.notificacao")).toInt(), 0);
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex.notificacao_anexo")).toInt(), 0);
}

TEST_F(EmailRomaneios, AnAttachmentRefusedByTheDatabaseTakesTheNotificationBackWithIt) {
    // The constraint refuses just the slip of lot 26801, the last attachment. The notification,
    // the report and the first slip come before it, so the empty tables at the end show that these
    // were undone too.
    base.exec(QStringLiteral("update orbex.config_orbex set layout_romaneio_ordem_compra = NULL;"
                             "alter table orbex.notificacao_anexo add constraint sem_texto check (nome_arquivo not like '%LOTE_26801.txt')"));
    ui::ScriptedSeam seam;
    seam.AnswerMessage(ui::IDYES);
    form->EnviarEmail();
    ASSERT_EQ(seam.Texts().size(), 2);
    // Only the start of the text is compared, because the rest comes from the database.
    EXPECT_TRUE(seam.Texts()[1].startsWith(QStringLiteral("Erro ao gerar Notificação. Erro: "))) << seam.Texts()[1].toStdString();
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex.notificacao")).toInt(), 0);
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex.notificacao_anexo")).toInt(), 0);
}

TEST_F(RelAdiantamento, TheLoyaltyBonusOfAnOrderInTheProgramme) {
    // 1.5 % of each line net of its Funrural: (60,000.00 − 900.00) → 886.50 and
    // (21,600.90 − 324.01) → 319.15; 81,600.90 − 500.00 − 1,224.01 + 1,205.65 = 81,082.54.
    base.exec(QStringLiteral(
        "update orbex_pec.parametro_ordem_compra_gado set programa_bonus = 1 where codigo_empresa = 1;"
        "update orbex_pec.ordem_compra_gado set participa_programa_bonus = 1 where id_ordem_compra_gado = 26001;"
        "insert into orbex_pec.bonus_pecuarista (id_bonus_pecuarista, id_ordem_compra_gado, bonus_fidelidade) values (29500, 26001, 1.5)"));
    form->vINFORMA_ADTO = 1;
    form->vVALOR_ADIANTAMENTO = 500;
    const QStringList t = textos();
    // The text printed after this label is the percent sign, so the amount itself is looked for
    // anywhere in the report.
    EXPECT_EQ(apos(t, QStringLiteral("Bônus Fidelidade")), QStringLiteral("%"));
    EXPECT_TRUE(t.contains(QStringLiteral("1.205,65")));
    // With the programme on, the caption "Total Geral" is visible and the total can be read by its
    // label; the totals test expects it hidden.
    EXPECT_EQ(apos(t, QStringLiteral("Total Geral")), QStringLiteral("81.082,54"));
}

TEST_F(RelAdiantamento, PayeeAccountsLinkedOrAllAndTheDueDates) {
    const qint64 pecuarista = base.scalar(QStringLiteral(
        "select id_entidade_proprietario from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = 26001")).toLongLong();
    // Two active accounts of the same farmer that differ in bank, number, type and holder, so each
    // expected text below can be traced to one of them.
    base.exec(QStringLiteral(
        "update orbex_pec.parametro_ordem_compra_gado set conta_bancaria_favorecido = 1 where codigo_empresa = 1;"
        "insert into orbex_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia,"
        " digito_agencia, conta, digito_conta, tipo_conta, nome, cnpj_cpf_favorecido, ativa) values"
        " (29500, %1, 1, '1234', '5', '99887', '6', 1, 'CONTA DO PAI', '111.111.111-11', 1),"
        " (29501, %1, 237, '4321', '0', '55443', '2', 2, 'CONTA DO FILHO', '222.222.222-22', 1);")
                  .arg(pecuarista));
    // The due dates added next refer to settlement 29500, so it has to exist before them.
    acerto();
    base.exec(QStringLiteral(
        "insert into orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data) values"
        " (29500, 29500, date '2026-04-10'), (29501, 29500, date '2026-03-26'), (29502, 29500, date '2026-04-10')"));
    QStringList t = textos();
    EXPECT_EQ(t.count(QStringLiteral("Contas Bancárias:")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("CONTA DO PAI")));
    EXPECT_TRUE(t.contains(QStringLiteral("Poupança")));
    EXPECT_TRUE(t.contains(QStringLiteral("CONTA DO FILHO")));
    // Three rows hold two distinct dates. 10/04 was entered twice and first, yet each date is
    // printed once and the earlier one leads.
    EXPECT_EQ(apos(t, QStringLiteral("Vencimento(s):")), QStringLiteral("26/03/2026, 10/04/2026"));
    // Once the order links one account, that one alone is listed, under the farmer's name.
    base.exec(QStringLiteral("insert into orbex_pec.acerto_conta_bancaria (id_acerto_conta_bancaria, id_ordem_compra_gado,"
                             " id_conta_corrente_entidade) values (29500, 26001, 29501)"));
    // The linked account is 29501. Account numbers are checked here instead of holder names, since
    // a linked account appears under the farmer's name: 55443 must remain and 99887 must go.
    t = textos();
    EXPECT_EQ(t.count(QStringLiteral("Contas Bancárias:")), 1);
    EXPECT_FALSE(t.contains(QStringLiteral("CONTA DO PAI")));
    EXPECT_TRUE(t.contains(QStringLiteral("55443")));
    EXPECT_FALSE(t.contains(QStringLiteral("99887")));
}

TEST_F(RelAdiantamento, TheCurrencyLineAndTheGeneralTotalOutsideBrazil) {
    // A plant in Paraguay buying in guaranis: "Moneda:" with the currency's name, the
    // general total without places after "GS ". Brazil by either code shows no line.
    base.exec(QStringLiteral(
        "insert into orbex_fin.indice (codigo_indice, descricao) values (29500, 'GUARANI');"
        "update orbex_pec.ordem_compra_gado set codigo_indice = 29500 where id_ordem_compra_gado = 26001"));
    struct Caso {
        int pais;
        bool moeda;
    };
    // The currency stays the guarani throughout and only the country changes, which separates the
    // two rules: the country decides whether the "Moneda:" line appears, the currency decides the
    // format of the total.
    for (const Caso c : {Caso{5860, true}, Caso{55, false}, Caso{1058, false}}) {
        SCOPED_TRACE(c.pais);
        base.exec(QStringLiteral("update orbex.config_orbex set codigo_pais_empresa = %1").arg(c.pais));
        const QStringList t = textos();
        EXPECT_EQ(t.contains(QStringLiteral("Moneda:")), c.moeda);
        if (c.moeda) {
            EXPECT_EQ(apos(t, QStringLiteral("Moneda:")), QStringLiteral("GUARANI"));
        }
        // Expected for Brazil as well: 81,600.90 in guaranis is rounded to 81.601 whatever the
        // country code.
        EXPECT_TRUE(t.contains(QStringLiteral("GS 81.601")));
    }
}

TEST_F(RelAdiantamento, CommissionFreightAndGtaOwedOnThePurchase) {
    // Settled order (80,015.63 net, see the totals test). Commission: 400.00 credited less
    // 30.00 debited = 370.00; the invoiced entry and the one of a carrier's type stay out.
    // Freight: 250.00 − 20.00 on the receiving (26001) + 100.00 on the settlement's invoice
    // 77123 = 330.00; an entry on another document stays out. GTA 45.50.
    // 80,015.63 + 370.00 + 330.00 + 45.50 = 80,761.13.
    acerto();
    // Entries 29890 and 29891 make up the commission, 400.00 − 30.00; 29892 is out because it is
    // invoiced, and 29893 because of its entity type 7. Entries 29894 to 29896 make up the
    // freight, 250.00 − 20.00 + 100.00, found by the document numbers 26001 and 77123; 29897 names
    // document 99999 and is out. The odd amounts, such as 999.00, would show clearly in the total
    // if taken in.
    base.exec(QStringLiteral(
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada) values (29890, 1, 77123);"
        "update orbex_pec.acerto set sequencial_nota_entrada = 29890 where id_acerto = 29500;"
        "insert into orbex_fin.especie_comissao (id_especie_comissao, descricao, operacao) values"
        " (29890, 'COMISSÃO', 'C'), (29891, 'ESTORNO', 'D');"
        "insert into orbex_pec.gta (id_gta, id_ordem_compra_gado, numero_gta, valor_gta) values (29890, 26001, '123456', 45.50);"
        "insert into orbex_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, tipo_entidade, tipo,"
        " id_especie_comissao, id_acerto, documento, valor, faturado) values"
        " (29890, 1, 10, 'CG', 29890, 29500, null, 400.00, 0),"
        " (29891, 1, 10, 'CG', 29891, 29500, null, 30.00, 0),"
        " (29892, 1, 10, 'CG', 29890, 29500, null, 999.00, 1),"
        " (29893, 1, 7, 'CG', 29890, 29500, null, 888.00, 0),"
        " (29894, 2, 7, 'FG', 29890, null, '26001', 250.00, 0),"
        " (29895, 2, 7, 'FG', 29891, null, '26001', 20.00, 0),"
        " (29896, 2, 7, 'FG', 29890, null, '77123', 100.00, 0),"
        " (29897, 2, 7, 'FG', 29890, null, '99999', 777.00, 0)"));
    struct Caso {
        int imprime;
        const char* comissao;
        const char* frete;
        const char* gta;
        const char* total;
    };
    // Without the parameter the region is hidden and nothing of it enters the total.
    const Caso casos[] = {{1, "370,00", "330,00", "45,50", "80.761,13"}, {0, nullptr, nullptr, nullptr, "80.015,63"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.imprime);
        base.exec(QStringLiteral("update orbex_pec.parametros set impr_frete_comiss_despesa_gta = %1 where codigo_empresa = 1").arg(c.imprime));
        const QStringList t = textos();
        if (c.imprime == 1) {
            EXPECT_EQ(apos(t, QStringLiteral("Valor Comissão")), QString::fromUtf8(c.comissao));
            EXPECT_EQ(apos(t, QStringLiteral("Valor Frete")), QString::fromUtf8(c.frete));
            EXPECT_EQ(apos(t, QStringLiteral("Valor GTA")), QString::fromUtf8(c.gta));
        } else {
            for (const char* rotulo : {"Valor Comissão", "Valor Frete", "Valor GTA"})
                EXPECT_FALSE(t.contains(QString::fromUtf8(rotulo))) << rotulo;
        }
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.total)));
    }
}

TEST_F(RelAdiantamento, WithheldTaxesLeaveTheFarmersComplementInvoiceOut) {
    // IRRF: 12.34 on the settlement's invoice + 1.00 on its producer invoice line ('J');
    // the complement invoice ('C', 500.00) and a row of another taxation type (77.00)
    // stay out: 13.34. CSLL 3.21 on the settlement's invoice.
    // 80,015.63 − 13.34 − 3.21 = 79,999.08.
    acerto();
    // The expected lines tie tax code 5 to IRRF and 11 to CSLL. Row 29893 sits on the settlement's
    // own invoice and is left out by its taxation type 2 alone. Row 29895 puts 40.00 of CSLL on
    // the complement invoice, so that rule is tested for both taxes: 12.34 + 1.00 and 3.21.
    base.exec(QStringLiteral(
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada) values"
        " (29890, 1, 77123), (29891, 1, 77124), (29892, 1, 77125);"
        "update orbex_pec.acerto set sequencial_nota_entrada = 29890 where id_acerto = 29500;"
        "insert into orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, sequencial_nota_entrada) values"
        " (29890, 29500, 'J', 29891), (29891, 29500, 'C', 29892);"
        "insert into orbex_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,"
        " codigo_tipo_tributacao, imposto_creditado) values"
        " (29890, 29890, 5, 1, 12.34), (29891, 29891, 5, 1, 1.00), (29892, 29892, 5, 1, 500.00),"
        " (29893, 29890, 5, 2, 77.00), (29894, 29890, 11, 1, 3.21), (29895, 29892, 11, 1, 40.00)"));
    const QStringList t = textos();
    EXPECT_EQ(apos(t, QStringLiteral("IRRF")), QStringLiteral("13,34"));
    EXPECT_EQ(apos(t, QStringLiteral("CSLL")), QStringLiteral("3,21"));
    EXPECT_TRUE(t.contains(QStringLiteral("79.999,08")));
}

TEST_F(RelAdiantamento, AStartedDeadWeightLotWithNoCarcassIsLeftOut) {
    // Order 26001 buys by dead weight. A second lot (number 77) with no carcass priced
    // yet is left out once its slaughter has started (its observation with it); not
    // started, it still belongs to the order's set.
    base.exec(QStringLiteral(
        "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, observacoes_acerto)"
        " values (29890, 26001, 77, 2, 'LOTE SEM CARCACAS')"));
    struct Caso {
        const char* inicio;
        const char* lotes;
        bool observacao;
    };
    // The start time is written as an SQL literal, so the first case can store a null. The same
    // lot 29890 is used in both rounds and only its start changes.
    const Caso casos[] = {{"null", "1, 77", true}, {"timestamp '2026-03-10 08:00'", "1", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicio);
        base.exec(QStringLiteral("update orbex_pec.lote_abate set data_inicio = %1 where id_lote_abate = 29890").arg(QString::fromLatin1(c.inicio)));
        const QStringList t = textos();
        EXPECT_EQ(apos(t, QStringLiteral("Lote:")), QString::fromLatin1(c.lotes));
        // The texts are joined so that the observation is also found inside a longer text;
        // contains() on the list would match whole items only.
        EXPECT_EQ(t.join(QLatin1Char(' ')).contains(QStringLiteral("LOTE SEM CARCACAS")), c.observacao);
        // The total is the same in both rounds, as the extra lot has no priced carcass and adds no
        // value.
        EXPECT_TRUE(t.contains(QStringLiteral("81.600,90")));
    }
}

TEST_F(RelAdiantamento, FundeinfraBeforeAndAfterTheSettlement) {
    // MS price list × heads = 4,225.00 (see the totals test). Before the settlement at the
    // company's 0.1 %: ROUND(4.225) = 4.23, 79,876.89 − 4.23 = 79,872.66. After it, the
    // settlement's own 0.2 % over the same list value (its invoice carries no species
    // items): 8.45, 80,015.63 − 8.45 = 80,007.18.
    base.exec(QStringLiteral("update orbex_pec.parametros set aliquota_fundeinfra = 0.1, descricao_campo_fundeinfra = 'FundeInfra GO'"
                             " where codigo_empresa = 1"));
    struct Caso {
        bool liquidado;
        const char* fundeinfra;
        const char* total;
    };
    // The unsettled case has to run first, because acerto() leaves its rows in the database for
    // the rest of the test.
    for (const Caso& c : {Caso{false, "4,23", "79.872,66"}, Caso{true, "8,45", "80.007,18"}}) {
        SCOPED_TRACE(c.liquidado);
        if (c.liquidado) {
            acerto();
            // The settlement's rate is twice the company's 0.1, so 8,45 instead of 4,23 shows
            // which of the two was used.
            base.exec(QStringLiteral("update orbex_pec.acerto set aliquota_fundeinfra = 0.2 where id_acerto = 29500"));
        }
        // Typed advance of 500.00 before; the settlement's own 300.00 after.
        form->vINFORMA_ADTO = c.liquidado ? 0 : 1;
        form->vVALOR_ADIANTAMENTO = 500;
        const QStringList t = textos();
        EXPECT_EQ(apos(t, QStringLiteral("FundeInfra GO")), QString::fromLatin1(c.fundeinfra));
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.total)));
    }
}
