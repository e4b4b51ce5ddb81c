// The cancellation of an invoice of a shipping list through its dialog, and the undo of
// the billing of an order (headless, the modal seam scripted), on a small plant of
// their own.
//
// Plant: shipping list 99701; order 99711 (situation 'F') with two printed invoices,
// 99721 (number 501, NF-e 99725, item 99731) and 99722 (number 502, item 99732); the
// order's boxes 99751 (distributed to item 99731) and 99752 (distributed to item
// 99732). Company 990 bills; each case gives it its line of business.

#include <QDate>

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/outgoing/NotaFaturadaCancelamento.h"
#include "src/outgoing/U_Nota_Fiscal_Cancela.h"
#include "tests/support/InjecaoFalha.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// The text that closes a completed cancellation. The tests compare it whole, after kConfirma, so a
// run that shows kConfirma alone stopped after the question and before the end.
const char* const kConcluido = "Cancelamento Concluído!";
const char* const kConfirma = "Confirma o cancelamento da Nota de Saida!";

// Each test builds the plant in a database of its own. base writes the rows and reads the outcome,
// while sessao is the session whose user and open transaction the tests check. The dialog gets no
// session as an argument, yet the tests expect it to record the user set on sessao.
class NotaFaturadaCancela : public ::testing::Test {
protected:
    void SetUp() override {
        // Parents go in before the rows that name them. The two invoices differ on purpose: only
        // 99721 has an NF-e and an earlier note, so a call of the NF-e cancellation and an
        // overwritten note can both be seen. Each invoice owns one of the two boxes, so freeing
        // too many boxes shows up on 99752.
        base.exec(QStringLiteral(
            "insert into orbex_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais) values (990, 'Planta Teste', 'FRIG', 1058);"
            "update orbex.config_orbex set calculo_faturamento = null, ativa_log_auditoria = 0;"
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa) values (99701, 990);"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio, situacao)"
            "  values (99711, 7711, 990, 99701, 'F');"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, situacao, emitente) values (99725, 'A', 0);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, origem, situacao,"
            "  sequencial_pedido, sequencial_romaneio, id_nota_fiscal, valor_total, observacoes_livros_fiscais) values"
            "  (99721, 990, 501, '1', 'NF', 'F', 'I', 99711, 99701, 99725, 150, 'nota anterior'),"
            "  (99722, 990, 502, '1', 'NF', 'F', 'I', 99711, 99701, null, 80, null);"
            "insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto) values (99761, 99761, 'Adubo');"
            "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade)"
            "  values (99731, 99721, 99761, 10), (99732, 99722, 99761, 5);"
            "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)"
            "  values (99741, 99711, 99761, 15);"
            "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, distribuido, id_item_saida_produto)"
            "  values (99751, 99741, 1, 99731), (99752, 99741, 1, 99732);"));
        sessao = base.openSession();
    }
    void TearDown() override {
        // A failed comparison seldom tells which message stopped the dialog, so the texts shown
        // since the last clear are added as a second failure. Passing tests stay quiet.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
    }

    // Everything the cancellation may write, in one line: the invoice (situation,
    // reason, cancelled on a day, by whom), the order (situation, re-impression), the
    // boxes (distributed, bound to the first invoice's item, to another or to none), the
    // order's invoices and the calls of the NF-e cancellation.
    QString estado() const {
        // Values that change from run to run are reduced to something fixed: the day of
        // cancellation to true or false, and the generated key of a copied item to 'copia'. Null
        // becomes '-', so it differs from an empty text, and both lists are ordered. After a
        // cancellation with re-impression the invoices read 501C,501G,502C: the copy has the
        // number of the cancelled one and sorts after it by situation.
        return base
            .scalar(QStringLiteral(
                "select array_to_string(array[ns.situacao, coalesce(ns.observacoes_livros_fiscais, '-'),"
                "  (ns.data_cancelamento is not null)::text, coalesce(ns.usuario_cancelamento, '-'), p.situacao, p.reimprimir_nota::text,"
                "  (select string_agg(l.id_item_pedido_lote || ':' || l.distribuido || ':' ||"
                "     case when l.id_item_saida_produto is null then '-' when l.id_item_saida_produto in (99731, 99732)"
                "          then l.id_item_saida_produto::text else 'copia' end, ',' order by l.id_item_pedido_lote)"
                "     from orbex_ven.item_pedido_lote l),"
                "  (select string_agg(n.nota_saida || n.situacao, ',' order by n.nota_saida, n.situacao) from orbex_mat.nota_saida n"
                "    where n.sequencial_pedido = 99711),"
                "  (select count(*) from orbex_nfe.cancelar_nfe_chamada)::text], '|', '')"
                "  from orbex_mat.nota_saida ns, orbex_ven.pedido p"
                " where ns.sequencial_nota_saida = 99721 and p.sequencial_pedido = 99711"))
            .toString();
    }
    // The dialog on invoice 99721 of a company of line `ramo`; the reason typed, the
    // re-impression box as given, OK and `resposta` to the question. Returns the error
    // the dialog let through, if any.
    QString cancela(const QString& ramo, bool distribuido, bool reimprimir, int resposta = ui::mrYes) {
        // The line of business is written before the dialog exists, so the dialog finds the new
        // value whenever it reads it. It also means that the reset between cases need not restore
        // it.
        base.exec(QStringLiteral("update orbex_fis.empresa set ramo_atividade = '%1' where codigo_empresa = 990").arg(ramo));
        // The new dialog is built before reset() frees the one of the previous call. Being a
        // member, the dialog outlives this method.
        dialogo.reset(ui::Create<TF_Nota_Fiscal_Cancela>(nullptr));
        // These are the values the invoice list would hand over, and they have to be in place
        // before FormShow, which decides on the re-impression box from the situation. The
        // situation is 'I' whatever the table holds, which gives the refusal test its outdated
        // list.
        dialogo->sequencial_nota_saida = 99721;
        dialogo->sequencial_pedido = 99711;
        dialogo->codigo_empresa = 990;
        dialogo->nota_saida = QStringLiteral("501");
        dialogo->situacao = QStringLiteral("I");
        dialogo->romaneio_marchant_distribuido = distribuido;
        dialogo->FormShow(nullptr);
        // The reason and the box come after FormShow, as the user would fill them in. FormShow
        // settles the box and leaves it unticked.
        dialogo->Edit_Motivo->SetText(QStringLiteral("Erro de digitação"));
        dialogo->CheckBox1->SetChecked(reimprimir);
        // One seam serves every call of a test, so the texts are cleared here and the callers
        // compare only what this click showed. The answer has to be queued before the click,
        // because the question is asked inside B_OKClick.
        seam.messages.clear();
        seam.AnswerMessage(resposta);
        // A quiet stop and an error with a text are told apart: EAbort gives "abortado", any other
        // standard exception its own message. The EAbort handler stands first so that the general
        // one cannot take it.
        try {
            dialogo->B_OKClick(dialogo->B_OK);
        } catch (const db::EAbort&) {
            return QStringLiteral("abortado");
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        // Empty means only that nothing was thrown. A completed cancellation and a question
        // answered No both end here, so callers must also look at estado() or at the messages.
        return {};
    }

    // Members are destroyed in reverse order of declaration: the dialog goes first, then the seam,
    // the session and finally the database. Moving dialogo above the others would let it outlive
    // what it works with.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    ui::ScriptedSeam seam;
    // Makes the unique_ptr release a form through Free() instead of delete.
    struct Libera {
        void operator()(TF_Nota_Fiscal_Cancela* d) const { d->Free(); }
    };
    std::unique_ptr<TF_Nota_Fiscal_Cancela, Libera> dialogo;
};

// The untouched plant as estado() writes it: invoice 99721 printed with its old note, no day and
// no user; order billed with no re-impression; both boxes distributed to their own items; invoices
// 501 and 502 printed; no NF-e call.
const char* const kIntacto = "I|nota anterior|false|-|F|0|99751:1:99731,99752:1:99732|501I,502I|0";

// Checks the two rules as plain functions, without a database. The package is used for the lines
// FRIG, SOAP and AGRI under the methods tried here, and for other lines only under METODO_B. "agri
// " and "metodo_b" show that case does not count, nor does a trailing blank in the line.
TEST(NotaFaturadaCancelaRegras, PackageCompaniesAndTheReimpressionBox) {
    struct Caso {
        const char* ramo;
        const char* metodo;
        bool pacote;
    } casos[] = {{"FRIG", "", true}, {"SOAP", "METODO_A", true}, {"AGRI", "", true}, {"agri ", "", true},
                 {"OUTR", "", false}, {"TRAN", "METODO_C", false}, {"OUTR", "METODO_B", true}, {"", "metodo_b", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ramo) + "/" + c.metodo);
        EXPECT_EQ(outgoing::CancelamentoPeloPacote(QString::fromLatin1(c.ramo), QString::fromLatin1(c.metodo)), c.pacote);
    }
    // The box is offered for a printed invoice ('I') unless the method is METODO_B or METODO_H.
    // The rows with 'G', 'C' and 'R' have no method, so it is the situation alone that refuses
    // them.
    struct Reimpressao {
        const char* situacao;
        const char* metodo;
        bool oferecida;
    } reimpressoes[] = {{"I", "", true}, {"I", "METODO_A", true}, {"I", "METODO_C", true}, {"I", "METODO_B", false},
                        {"I", "METODO_H", false}, {"G", "", false}, {"C", "", false}, {"R", "", false}};
    for (const Reimpressao& r : reimpressoes) {
        SCOPED_TRACE(std::string(r.situacao) + "/" + r.metodo);
        EXPECT_EQ(outgoing::ReimpressaoPermitida(QString::fromLatin1(r.situacao), QString::fromLatin1(r.metodo)), r.oferecida);
    }
}

// Each row is a whole cancellation, compared through one estado() line. The last figure tells the
// two ways apart: 1 where the package called the NF-e cancellation, 0 where the module did the
// work. In the re-impression case of an AGRI company the order stays 'F' although 501 and 502 are
// cancelled, because the copy 501G is still valid.
TEST_F(NotaFaturadaCancela, EachCompanyCancelsItsWayAndTheOrderFollowsWhatIsLeft) {
    struct Caso {
        const char* nome;
        // Runs after the reset and before the dialog. "select 1" stands where the plant needs no
        // change, so that each case has a statement to run.
        const char* preparo;
        const char* ramo;
        bool distribuido;
        bool reimprimir;
        const char* esperado;
    } casos[] = {
        // The package cancels the invoice and its NF-e; invoice 502 keeps the order.
        {"frigorífico, romaneio simples", "select 1", "FRIG", false, false,
         "C|Erro de digitação|true|OPERADOR|F|0|99751:1:99731,99752:1:99732|501C,502I|1"},
        {"frigorífico, última nota do pedido", "update orbex_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 99722",
         "FRIG", false, false, "C|Erro de digitação|true|OPERADOR|C|0|99751:1:99731,99752:1:99732|501C,502C|1"},
        // Outside the package the module cancels the invoice with its day and user; the
        // order of a plain list is cancelled although invoice 502 is still valid.
        {"outra atividade, romaneio simples", "select 1", "OUTR", false, false,
         "C|Erro de digitação|true|OPERADOR|C|0|99751:1:99731,99752:1:99732|501C,502I|0"},
        {"outra atividade, romaneio distribuído", "select 1", "OUTR", true, false,
         "C|Erro de digitação|true|OPERADOR|F|0|99751:1:99731,99752:1:99732|501C,502I|0"},
        {"outra atividade sob o METODO_B", "update orbex.config_orbex set calculo_faturamento = 'METODO_B'", "OUTR", false, false,
         "C|Erro de digitação|true|OPERADOR|F|0|99751:1:99731,99752:1:99732|501C,502I|1"},
        // A distributed list frees the boxes of the cancelled invoice's items only.
        {"agrícola, romaneio distribuído", "select 1", "AGRI", true, false,
         "C|Erro de digitação|true|OPERADOR|F|0|99751:0:-,99752:1:99732|501C,502I|1"},
        {"agrícola, distribuído, última nota", "update orbex_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 99722",
         "AGRI", true, false, "C|Erro de digitação|true|OPERADOR|C|0|99751:0:-,99752:1:99732|501C,502C|1"},
        // Generated again for a new print: the copy keeps the boxes and the order.
        {"agrícola, distribuído, re-impressão", "update orbex_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 99722",
         "AGRI", true, true, "C|Erro de digitação|true|OPERADOR|F|0|99751:1:copia,99752:1:99732|501C,501G,502C|1"},
        {"outra atividade, re-impressão", "select 1", "OUTR", false, true,
         "C|Erro de digitação|true|OPERADOR|C|1|99751:1:99731,99752:1:99732|501C,502I|0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so everything estado() reads is put back first, including
        // the copies that a re-impression adds. The CASE without ELSE gives the old note to 501
        // and null to 502.
        base.exec(QStringLiteral(
            "delete from orbex_mat.nota_saida where sequencial_nota_saida not in (99721, 99722);"
            "delete from orbex_ven.item_saida_produto where id_item_saida_produto not in (99731, 99732);"
            "delete from orbex_nfe.cancelar_nfe_chamada;"
            "update orbex_mat.nota_saida set situacao = 'I', observacoes_livros_fiscais = case when nota_saida = 501 then 'nota anterior' end,"
            "  data_cancelamento = null, usuario_cancelamento = null;"
            "update orbex_ven.pedido set situacao = 'F', reimprimir_nota = 0;"
            "update orbex_ven.item_pedido_lote set distribuido = 1, id_item_saida_produto = case id_item_pedido_lote when 99751 then 99731 else 99732 end;"
            "update orbex.config_orbex set calculo_faturamento = null;"));
        // Has to follow the reset, which would otherwise set invoice 502 back to 'I' and clear the
        // billing method again.
        base.exec(QString::fromUtf8(c.preparo));
        EXPECT_EQ(cancela(QString::fromLatin1(c.ramo), c.distribuido, c.reimprimir), QString());
        EXPECT_EQ(estado(), QString::fromUtf8(c.esperado));
        // The whole list is compared, so a further message fails the case as much as a missing one
        // or a changed order.
        EXPECT_EQ(seam.Texts(), (QStringList{QString::fromUtf8(kConfirma), QString::fromUtf8(kConcluido)}));
        EXPECT_FALSE(sessao->InTransaction());
    }
}

TEST_F(NotaFaturadaCancela, BothWaysRecordTheUserTheHostSet) {
    // The host names its own user for the session (PKG_ORBEX.SET_USUARIO): the package
    // and the module's own cancellation record the same one.
    db::Query usuario(*sessao);
    // The name is given in small letters and expected back as MSANTOS, so both ways must record
    // the user as the session holds it, not as it was typed.
    usuario.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_usuario('msantos')")};
    usuario.ExecSQL();
    for (const char* ramo : {"FRIG", "OUTR"}) {
        SCOPED_TRACE(ramo);
        // Makes the invoice valid again for the second way and clears the user, so the name left
        // by the first pass cannot satisfy the second.
        base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'I', usuario_cancelamento = null"));
        EXPECT_EQ(cancela(QString::fromLatin1(ramo), false, false), QString());
        EXPECT_EQ(base.scalar(QStringLiteral("select situacao || ':' || usuario_cancelamento from orbex_mat.nota_saida"
                                             " where sequencial_nota_saida = 99721")).toString(),
                  QStringLiteral("C:MSANTOS"));
    }
}

// The same rule as in the plain test, now through the configuration table and FormShow.
TEST_F(NotaFaturadaCancela, TheReimpressionBoxIsOfferedOnlyOutsideMethodsBAndH) {
    struct Caso {
        const char* metodo;
        const char* situacao;
        bool habilitada;
    } casos[] = {{"", "I", true}, {"METODO_B", "I", false}, {"METODO_H", "I", false}, {"", "G", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.metodo) + "/" + c.situacao);
        // nullif turns the empty method of a case into null, which is how a plant without a
        // billing method is stored.
        base.exec(QStringLiteral("update orbex.config_orbex set calculo_faturamento = nullif('%1', '')").arg(QString::fromLatin1(c.metodo)));
        // A dialog local to each pass, with only the situation filled in, since the OK button is
        // not pressed here.
        std::unique_ptr<TF_Nota_Fiscal_Cancela, Libera> d(ui::Create<TF_Nota_Fiscal_Cancela>(nullptr));
        d->situacao = QString::fromLatin1(c.situacao);
        d->FormShow(nullptr);
        EXPECT_EQ(d->CheckBox1->Enabled(), c.habilitada);
        EXPECT_FALSE(d->CheckBox1->Checked());
    }
}

TEST_F(NotaFaturadaCancela, RefusalsLeaveEverythingAsItWas) {
    // Not confirmed: nothing written, the dialog is left to the user.
    EXPECT_EQ(cancela(QStringLiteral("FRIG"), false, false, ui::mrNo), QString());
    // The empty result above would also fit a completed cancellation. It is the unchanged line,
    // with the question as the only text, that proves the refusal.
    EXPECT_EQ(estado(), QString::fromUtf8(kIntacto));
    EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(kConfirma)});

    // Cancelled by another workstation since the list was read.
    base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 99721"));
    // The dialog still holds 'I' from the list while the table says 'C'. The refusal comes after
    // the question, so both texts are expected.
    EXPECT_EQ(cancela(QStringLiteral("FRIG"), false, false), QStringLiteral("abortado"));
    EXPECT_EQ(seam.Texts(), (QStringList{QString::fromUtf8(kConfirma), QStringLiteral("A Nota de Saída já está cancelada ou não existe mais.")}));
    // Puts back only the situation changed above. A reason, a day, a user or a change to the order
    // written by the refused attempt would still show in the comparison.
    base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = 99721"));
    EXPECT_EQ(estado(), QString::fromUtf8(kIntacto));
    EXPECT_FALSE(sessao->InTransaction());
}

TEST_F(NotaFaturadaCancela, AnInvoiceThePackageLeftValidIsNeverReportedCancelled) {
    // A package that returns without cancelling (an installation's own version, a rule
    // of its that skips the invoice): the order must not be cancelled over a valid
    // invoice, and the user must not read that it was.
    base.exec(QStringLiteral("create or replace procedure orbex_ven.pkg_pedido__cancelar_nota_saida(p_sequencial_pedido numeric,"
                             " p_sequencial_nota_saida numeric, p_reimprimir_nota numeric)"
                             " language plpgsql as $$ begin end $$"));
    // Makes 99721 the order's last valid invoice on a distributed list. Going on after the empty
    // procedure would therefore cancel the order and free box 99751, and both would show in the
    // line below.
    base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 99722"));
    EXPECT_EQ(cancela(QStringLiteral("AGRI"), true, false), QStringLiteral("A Nota de Saída 501 não foi cancelada; nada foi alterado."));
    EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(kConfirma)});
    // Differs from kIntacto only in 502C, which the test itself set.
    EXPECT_EQ(estado(), QStringLiteral("I|nota anterior|false|-|F|0|99751:1:99731,99752:1:99732|501I,502C|0"));
    EXPECT_FALSE(sessao->InTransaction());
}

// Each case makes one write of the cancellation fail and expects the earlier ones to be undone.
// Every call is on a distributed list, so the AGRI cases reach the boxes as well.
TEST_F(NotaFaturadaCancela, AFaultAtAnyStepLeavesEverythingAsItWas) {
    struct Caso {
        const char* ramo;
        bool reimprimir;
        const char* tabela;
        const char* evento;
        const char* condicao;
    } casos[] = {
        {"AGRI", true, "orbex_mat.nota_saida", "before update of observacoes_livros_fiscais", ""},
        {"AGRI", true, "orbex_mat.nota_saida", "before update of situacao", ""},
        {"AGRI", true, "orbex_nfe.cancelar_nfe_chamada", "before insert", ""},
        {"AGRI", true, "orbex_mat.nota_saida", "before insert", ""},
        {"AGRI", true, "orbex_ven.item_saida_produto", "before insert", ""},
        {"AGRI", true, "orbex_ven.item_pedido_lote", "before update", ""},
        {"AGRI", false, "orbex_ven.item_pedido_lote", "before update", ""},
        {"AGRI", false, "orbex_ven.pedido", "before update", ""},
        {"OUTR", false, "orbex_mat.nota_saida", "before update of situacao", ""},
        {"OUTR", false, "orbex_ven.pedido", "before update", ""},
    };
    // The order's last invoice: every step of the cancellation runs.
    base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 99722"));
    // Taken from the database because kIntacto has invoice 502 as printed. There is no reset
    // between cases: the rollback itself must leave the plant fit for the next one.
    const QString intacto = estado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ramo) + (c.reimprimir ? " re-impressão " : " ") + c.tabela + " " + c.evento);
        testsupport::InjetaFalha(base, QString::fromLatin1(c.tabela), QString::fromLatin1(c.evento), testsupport::Falha::Erro,
                                 QString::fromLatin1(c.condicao));
        const QString erro = cancela(QString::fromLatin1(c.ramo), true, c.reimprimir);
        // The fault is removed before anything is compared, so that the next case meets only its
        // own.
        testsupport::RetiraFalhas(base);
        // Looks for a part of the text, since the error may carry more than the injected words.
        EXPECT_TRUE(erro.contains(QStringLiteral("falha injetada"))) << erro.toStdString();
        EXPECT_EQ(estado(), intacto);
        EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(kConfirma)});
        EXPECT_FALSE(sessao->InTransaction());
    }
}

// ---- The undo of billing ----------------------------------------------------------------

class DesfazFaturamento : public NotaFaturadaCancela {
protected:
    // Lists the package's calls in the order they were made, for example 99701:99711 for one call.
    // The coalesce gives an empty text, not null, when there was none.
    QString chamadas() const {
        return base
            .scalar(QStringLiteral("select coalesce(string_agg(sequencial_romaneio || ':' || sequencial_pedido, ',' order by id_chamada), '')"
                                   "  from orbex_ven.pkg_nota_saida_chamada"))
            .toString();
    }
    // Reports errors as cancela() does. No answer is queued, because the undo is expected to warn
    // at most and not to ask.
    QString desfaz(double nota) {
        seam.messages.clear();
        try {
            outgoing::DesfazFaturamentoPedido(*sessao, 99701, 99711, nota);
        } catch (const db::EAbort&) {
            return QStringLiteral("abortado");
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

// The preparations add up, as the invoices are not reset between cases: 99722 is generated, then
// printed, then both are generated while the lower 99721 is asked for, and at last 99722 is
// deleted. The deletion has to stay last, because the cases before it need that row.
TEST_F(DesfazFaturamento, OnlyTheHighestUnprintedInvoiceAsTheWorkstationFindsIt) {
    const QString alterada = QStringLiteral("Atenção! As notas do romaneio foram alteradas por outra estação; o faturamento não foi desfeito.");
    struct Caso {
        const char* nome;
        const char* preparo;
        double nota;
        const char* resultado;
        const char* chamadas;
    } casos[] = {
        {"nota gerada de maior número", "update orbex_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 99722", 99722, "",
         "99701:99711"},
        {"impressa por outra estação", "update orbex_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = 99722", 99722,
         "abortado", ""},
        {"outra nota de número maior", "update orbex_mat.nota_saida set situacao = 'G'", 99721, "abortado", ""},
        {"excluída por outra estação", "delete from orbex_mat.nota_saida where sequencial_nota_saida = 99722", 99722, "abortado", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Empties the log so that a refused case cannot show the call made by the first one.
        base.exec(QStringLiteral("delete from orbex_ven.pkg_nota_saida_chamada"));
        base.exec(QString::fromUtf8(c.preparo));
        EXPECT_EQ(desfaz(c.nota), QString::fromLatin1(c.resultado));
        EXPECT_EQ(chamadas(), QString::fromLatin1(c.chamadas));
        // *c.resultado is the first character of the expected result: zero for "", so no message
        // is expected, and 'a' for "abortado", so exactly the warning is.
        EXPECT_EQ(seam.Texts(), *c.resultado ? QStringList{alterada} : QStringList{});
        EXPECT_FALSE(sessao->InTransaction());
    }
}

TEST_F(DesfazFaturamento, AFailureOfThePackageRollsBack) {
    base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 99722"));
    // The fault sits on the package's own log of calls, so it strikes inside the package, after
    // the undo has accepted the invoice.
    testsupport::InjetaFalha(base, QStringLiteral("orbex_ven.pkg_nota_saida_chamada"), QStringLiteral("before insert"));
    EXPECT_TRUE(desfaz(99722).contains(QStringLiteral("falha injetada")));
    testsupport::RetiraFalhas(base);
    EXPECT_EQ(chamadas(), QString());
    EXPECT_FALSE(sessao->InTransaction());
    // An order that is not on the shipping list is the package's refusal.
    base.exec(QStringLiteral("update orbex_mat.nota_saida set sequencial_pedido = 99712"));
    // The invoice is still 'G' and still the highest on the list, so it is the package that
    // refuses, with a text of its own instead of "abortado". The injected fault had to be gone by
    // now, or its text would have come first.
    EXPECT_TRUE(desfaz(99722).contains(QStringLiteral("não está faturado")));
    EXPECT_FALSE(sessao->InTransaction());
}

}  // namespace
