// The boleto generation as its callers drive it, on the demo plant (db/demo/94_boletos.sql):
//   74401, 74402  Banco do Brasil, account 1 (numbered per bank, last 74400), pair in
//                 homologation; the bank's text "Título <numero nota> do cliente <codigo
//                 cliente>. Após o vencimento cobrar multa de R$ <valor_multa> e mora de
//                 R$ <valor mora diaria> ao dia. <dias protesto>. Não receber após 30 dias"
//                 with the standard sentences on (the account's switch); 74401 has a
//                 deduction of 50,00 and a client with two financial addresses
//   74403         Caixa, account 5, numbered per account (last 74115, end 74120, warned 10
//                 before), species "DMI", the account's own text
//   74404         a homologated pair without a stored key: refused
//   74405         account 74401 of the other boleto component (its page goes to the printer)
//   74406         awaiting approval
//   74407         a species the invoicing neither prints nor mails
// The caller's keys go under key 10 (or invoices under key 9); the merged "Merge.pdf", the
// files opened and the pages printed are recorded instead of reaching the desktop.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

#include <gmock/gmock.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/CobreBemX.h"
#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/boleto/U_MensagemNossoNumero.h"
#include "src/boleto/classes/gbBoleto.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/support/SegundaEstacao.h"
#include "tests/support/TestDatabase.h"

static void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testsupport::TestDatabase;

QString executa(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString semBrancos(QString texto) { return texto.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The 44 digits of the barcode that a typeable line of 47 digits stands for.
QString codigoDaLinha(const QString& linha) {
    const QString d = linha.left(54).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return d.mid(0, 4) + d.mid(32, 1) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
}

class EdocImpressaoBoleto : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("ORBEX_CHAVE_CODIFICACAO", "chave-de-teste-da-codificacao-com-47-caracteres");
        setImpressoraArquivos([this](const QString& arquivo) {
            impressos << arquivo;
            paginasImpressas << paginas(arquivo);
            return true;
        });
        setAbridorArquivos([this](const QString& arquivo) {
            abertos << arquivo;
            paginasAbertas << paginas(arquivo);
            return true;
        });
        setImpressaoBoleto([this](const report::PreparedReport&, const QString&) { ++boletosImpressos; });
        ui::SetOnException([this](const std::exception& erro) { erros << ui::ExceptionMessage(erro); });
        form = ui::Create<TF_eDocImpressaoBoleto>(nullptr);
    }
    void TearDown() override {
        form->Free();
        ui::SetOnException(nullptr);
        setImpressaoBoleto({});
        setAbridorArquivos({});
        setImpressoraArquivos({});
    }

    static int paginas(const QString& pdf) {
        const QString info = executa(QStringLiteral("pdfinfo"), {pdf});
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    void chave(int chave, std::initializer_list<int> valores) {
        LimpaClausulaIn(chave);
        for (int v : valores) InsereClausulaIn(chave, v);
    }
    bool gera(std::initializer_list<int> titulos, const QString& operacao = QStringLiteral("I"), bool regerar = true,
              bool enviar = true) {
        chave(10, titulos);
        return form->GerarBoleto(QStringLiteral("M"), operacao, 0, QDate::currentDate(), QStringLiteral("Segunda via"),
                                 regerar, enviar, false);
    }
    QVariant valor(const QString& sql) { return banco.scalar(sql); }
    int boletosDe(int titulo) {
        return valor(QStringLiteral("select count(*) from orbex_fin.titulo_receber_boleto where sequencial_titulo_receber = %1")
                         .arg(titulo))
            .toInt();
    }
    int notificacoes() { return valor(QStringLiteral("select count(*) from orbex.notificacao")).toInt(); }
    // Every modal window of the run (the range warning) recorded with its text.
    void registraJanelas(int quantas) {
        for (int i = 0; i < quantas; ++i)
            seam.OnShowModal([this](QWidget& janela) {
                if (janela.objectName() == QLatin1String("F_MensagemNossoNumero"))
                    avisosFaixa << F_MensagemNossoNumero->lblMensagem->Caption();
                return static_cast<int>(ui::mrOk);
            });
    }

    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_eDocImpressaoBoleto* form = nullptr;
    QStringList impressos, abertos, erros, avisosFaixa;
    QList<int> paginasImpressas, paginasAbertas;
    int boletosImpressos = 0;
};

// ---- The whole road of new boletos -------------------------------------------------

TEST_F(EdocImpressaoBoleto, NewBoletosAreNumberedFilledStoredMailedAndPrintedMerged) {
    registraJanelas(3);
    ASSERT_TRUE(gera({74401, 74402, 74403}));
    EXPECT_THAT(erros, testing::IsEmpty());

    // Nosso números: the bank's counter for Banco do Brasil, the account's for Caixa.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(numero_titulo_banco, ',' order by sequencial_titulo_receber) "
                                   "from orbex_fin.titulo_receber where sequencial_titulo_receber between 74401 and 74403")),
              QStringLiteral("74401,74402,74116"));
    // Caixa's range ends at 74120 and warns ten numbers before.
    ASSERT_EQ(avisosFaixa.size(), 1);
    EXPECT_THAT(avisosFaixa.first().toStdString(), HasSubstr("A faixa de nosso-número atual da conta corrente 3107-9(CAIXA"));
    EXPECT_THAT(avisosFaixa.first().toStdString(), HasSubstr("está acabando!!"));
    // Each pair is in homologation: its key is written and the user told.
    EXPECT_EQ(seam.Texts().count(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!")), 3);

    // The stored row of 74401.
    db::Query q(*sessao);
    q.SQL = {QStringLiteral("select b.*, t.linha_digitavel_boleto from orbex_fin.titulo_receber_boleto b"
                            " join orbex_fin.titulo_receber t using (sequencial_titulo_receber)"
                            " where b.sequencial_titulo_receber = 74401")};
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    const QString nome = q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    EXPECT_TRUE(nome.startsWith(QStringLiteral("Tit74401BL-4401-1"))) << nome.toStdString();
    EXPECT_TRUE(q.FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes().startsWith("%PDF"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("M"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_BOLETO")).AsFloat(), 1850.0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("JUSTIFICATIVA")).AsString(), QStringLiteral("Segunda via"));
    // Text after the last full stop ("Não receber após 30 dias") is not kept.
    QStringList linhas;
    for (int i = 1; i <= 8; ++i) linhas << q.FieldByName(QStringLiteral("LINHA_INSTRUCAO_%1").arg(i)).AsString();
    EXPECT_THAT(linhas, ElementsAre(QStringLiteral("Título  do cliente 26501."),
                                    QStringLiteral("Após o vencimento cobrar multa de R$ 37,00 e mora de R$ 0,61 ao dia."),
                                    QStringLiteral("Sujeito a Protesto após 5 dias do Vencimento."), QString(), QString(),
                                    QString(), QString(), QString()));
    EXPECT_THAT(q.FieldByName(QStringLiteral("MENSAGEM_COMPLETA")).AsString().toStdString(),
                HasSubstr("Sujeito a Protesto após 5 dias do Vencimento"));
    const QString linhaDigitavel = q.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).AsString();
    ASSERT_EQ(linhaDigitavel.size(), 54);
    EXPECT_TRUE(linhaDigitavel.startsWith(QStringLiteral("00190.")));

    // The PDF carries the line and the payer, and its bars read back as the line's code.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("b.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(q.FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes());
    }
    const QString texto = semBrancos(executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    EXPECT_TRUE(texto.contains(semBrancos(linhaDigitavel)));
    EXPECT_TRUE(texto.contains(QStringLiteral("FRIGORÍFICOMODELOLTDA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("1.850,00")));
    executa(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
                                        pasta.filePath(QStringLiteral("p"))});
    const QStringList imagens = QDir(pasta.path()).entryList({QStringLiteral("p*.png")});
    ASSERT_EQ(imagens.size(), 1);
    EXPECT_EQ(executa(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Si25.enable"),
                                                  pasta.filePath(imagens.first())})
                  .trimmed(),
              codigoDaLinha(linhaDigitavel));

    // One notice per title with its boleto attached; 74401's client has two addresses.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex.notificacao n join orbex.notificacao_anexo a using (id_notificacao)"
                                   " where n.tabela = 'ORBEX_FIN.TITULO_RECEBER' and a.anexo like '%PDF%'")),
              3);
    EXPECT_EQ(valor(QStringLiteral("select destinatario from orbex.notificacao where chave = '74401'")),
              QStringLiteral("claudio.lemes@fazendalemes.com.br;contas@fazendalemes.com.br"));

    // The three files merged and printed (Imprimir 1, the user prints).
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(QFileInfo(impressos.first()).fileName(), QStringLiteral("Merge.pdf"));
    EXPECT_EQ(paginasImpressas.first(), 3);
    EXPECT_THAT(abertos, testing::IsEmpty());
}

// A run reads a pair's observation once and keeps it for the pair's next titles: each
// pair of the run still prints its own, and a later run reads the texts again.
TEST_F(EdocImpressaoBoleto, EachPairOfARunPrintsItsOwnObservationAndALaterRunReadsItAgain) {
    banco.exec(QStringLiteral("update orbex_fin.conta_corrente set utiliza_observacao_boleto = 1,"
                              " observacao_boleto = 'Conta da Caixa <codigo cliente>.' where sequencial_conta_corrente = 5"));
    auto linhas = [this](int titulo) {
        return valor(QStringLiteral("select string_agg(linha_instrucao_1, '|') from orbex_fin.titulo_receber_boleto"
                                    " where sequencial_titulo_receber = %1")
                         .arg(titulo))
            .toString()
            .toStdString();
    };
    registraJanelas(3);
    ASSERT_TRUE(gera({74401, 74402, 74403}));
    EXPECT_EQ(linhas(74401), "Título  do cliente 26501.");
    EXPECT_THAT(linhas(74402), testing::StartsWith("Título  do cliente "));
    EXPECT_THAT(linhas(74403), testing::StartsWith("Conta da Caixa "));

    banco.exec(QStringLiteral("update orbex_fin.banco set observacao_boleto = 'Banco alterado.' where codigo_banco = 1"));
    registraJanelas(1);
    ASSERT_TRUE(gera({74402}));
    EXPECT_THAT(linhas(74402), HasSubstr("Banco alterado."));
}

// A user who only views (MODO_EMISSAO_DOCUMENTO_EDOC "V") gets the merged file opened.
TEST_F(EdocImpressaoBoleto, AViewingUserOpensTheMergedFile) {
    banco.exec(QStringLiteral("update orbex_rh.funcionario set modo_emissao_documento_edoc = 'V' where username = 'OPERADOR'"));
    ASSERT_TRUE(gera({74402}));
    EXPECT_THAT(impressos, testing::IsEmpty());
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos.first()).fileName(), QStringLiteral("Merge.pdf"));
}

// ---- Stored boletos reused -----------------------------------------------------------

TEST_F(EdocImpressaoBoleto, WithoutRegeneratingTheStoredBoletoIsReusedAndOnlyOperacaoNMailsIt) {
    ASSERT_TRUE(gera({74401}));
    const QVariant numero = valor(QStringLiteral("select numero_titulo_banco from orbex_fin.titulo_receber where sequencial_titulo_receber = 74401"));
    const int avisos = notificacoes();
    impressos.clear();

    ASSERT_TRUE(gera({74401}, QStringLiteral("I"), false));
    EXPECT_EQ(boletosDe(74401), 1);
    EXPECT_EQ(notificacoes(), avisos);
    EXPECT_EQ(valor(QStringLiteral("select numero_titulo_banco from orbex_fin.titulo_receber where sequencial_titulo_receber = 74401")),
              numero);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(paginasImpressas.last(), 1);

    ASSERT_TRUE(gera({74401}, QStringLiteral("N"), false));
    EXPECT_EQ(boletosDe(74401), 1);
    EXPECT_EQ(notificacoes(), avisos + 1);
}

// A stored name with folders writes into the private folder under its base name only.
TEST_F(EdocImpressaoBoleto, AStoredNameNeverLeavesThePrivateFolder) {
    ASSERT_TRUE(gera({74402}));
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber_boleto set nome_arquivo = '../../etc/x.pdf' "
                              "where sequencial_titulo_receber = 74402"));
    const QString caminho = form->carregarBoleto(74402);
    EXPECT_EQ(QFileInfo(caminho).absolutePath(), QDir(PastaArquivosPrivados()).absolutePath());
    EXPECT_EQ(QFileInfo(caminho).fileName(), QStringLiteral("x.pdf"));
    EXPECT_TRUE(form->carregarBoleto(74405).isEmpty());
    // The demo's older row of 74001 keeps no file: nothing to write or open.
    EXPECT_TRUE(form->carregarBoleto(74001).isEmpty());
    EXPECT_FALSE(form->ImprimeBoletoGerado(74405, true));
}

// Under EnviaBoletoApenasSeNaoExistir a title that had a boleto is mailed but not
// printed; when every title had one, nothing is printed.
TEST_F(EdocImpressaoBoleto, OnlyTitlesWithoutABoletoGoToTheFinalPrint) {
    ASSERT_TRUE(gera({74401}));
    impressos.clear();
    paginasImpressas.clear();
    form->SetEnviaBoletoApenasSeNaoExistir(1);
    const int avisos = notificacoes();

    ASSERT_TRUE(gera({74401, 74402}));
    EXPECT_EQ(boletosDe(74401), 2);
    EXPECT_EQ(notificacoes(), avisos + 2);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(paginasImpressas.first(), 1);

    impressos.clear();
    ASSERT_TRUE(gera({74401, 74402}));
    EXPECT_THAT(impressos, testing::IsEmpty());
}

// A Supplier authorisation code keeps the stored boleto, for that title and every later one.
TEST_F(EdocImpressaoBoleto, ASupplierCodeReusesTheStoredBoletosFromThereOn) {
    ASSERT_TRUE(gera({74401, 74402}));
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set supplier_codigo_autorizacao = 'SP-99812' "
                              "where sequencial_titulo_receber = 74401"));
    ASSERT_TRUE(gera({74401, 74402}));
    EXPECT_EQ(boletosDe(74401), 1);
    EXPECT_EQ(boletosDe(74402), 1);
}

// ---- Refusals ------------------------------------------------------------------------

TEST_F(EdocImpressaoBoleto, NoOpenTitleAndAnUnapprovedTitleAreRefused) {
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set data_baixa = current_date where sequencial_titulo_receber = 74402"));
    EXPECT_THROW(gera({74402}), db::EAbort);
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Não há boletos a serem impressos!"));

    // The titles before the unapproved one keep what was stored for them.
    EXPECT_THROW(gera({74401, 74406}), db::EAbort);
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de "
                                                  "Notas de Saída não autorizada!"));
    EXPECT_EQ(boletosDe(74401), 1);
    EXPECT_EQ(boletosDe(74406), 0);
    EXPECT_THAT(impressos, testing::IsEmpty());

    // Only the lines' check lets it through.
    chave(10, {74406});
    EXPECT_TRUE(form->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate::currentDate(), QString(), true, false, true));
    EXPECT_EQ(boletosDe(74406), 1);
}

TEST_F(EdocImpressaoBoleto, AFirstTitleWithoutBankOrAccountStopsTheRun) {
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set codigo_banco = null where sequencial_titulo_receber = 74401"));
    EXPECT_THROW(gera({74402, 74401}), db::EAbort);
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("O título referente a nota  não esta relacionado a nenhum banco!"));
    EXPECT_EQ(boletosDe(74402), 0);
}

// A homologation refusal and a title of the other component, mid-run: the other titles
// are generated, printed and merged all the same.
TEST_F(EdocImpressaoBoleto, ARefusedTitleAndAComponentTitleLeaveTheRestOfTheRunWhole) {
    registraJanelas(1);
    ASSERT_TRUE(gera({74401, 74404, 74405, 74402}));
    EXPECT_EQ(boletosDe(74401), 1);
    EXPECT_EQ(boletosDe(74404), 0);
    EXPECT_EQ(boletosDe(74405), 0);
    EXPECT_EQ(boletosDe(74402), 1);
    EXPECT_EQ(seam.Texts().count(QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização "
                                                 "homologada foi alterada!")),
              1);
    EXPECT_TRUE(form->VDivergenciaHomologacao);  // the last title checked (74404) was refused
    // The component's title got its number and its page printed.
    EXPECT_EQ(valor(QStringLiteral("select numero_titulo_banco from orbex_fin.titulo_receber where sequencial_titulo_receber = 74405")),
              QStringLiteral("1"));
    EXPECT_EQ(boletosImpressos, 1);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(paginasImpressas.first(), 2);
}

// ---- The console's invoices -----------------------------------------------------------

TEST_F(EdocImpressaoBoleto, InvoicingTitlesOfASpeciesWithoutBoletoAreStoredButNeitherMailedNorPrinted) {
    banco.exec(QStringLiteral(R"(
        insert into orbex_ven.pedido (sequencial_pedido, numero_pedido) values (74401, 9001);
        insert into orbex_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido) values (74401, 5501, 74401);
        insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido)
        values (74401, 74407, 74401), (74402, 74402, 74401);
    )"));
    chave(9, {74401});
    const int avisos = notificacoes();
    ASSERT_TRUE(form->GerarBoleto(QStringLiteral("A"), QStringLiteral("N"), 0, QDate::currentDate(), QString(), false, true, false));
    EXPECT_EQ(boletosDe(74407), 1);
    EXPECT_EQ(boletosDe(74402), 1);
    EXPECT_EQ(valor(QStringLiteral("select origem from orbex_fin.titulo_receber_boleto where sequencial_titulo_receber = 74402")),
              QStringLiteral("A"));
    EXPECT_EQ(notificacoes(), avisos + 1);
    EXPECT_EQ(valor(QStringLiteral("select chave from orbex.notificacao order by id_notificacao desc limit 1")),
              QStringLiteral("74402"));
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(paginasImpressas.first(), 1);

    // Without mailing, the species' title goes to the print like any other.
    impressos.clear();
    paginasImpressas.clear();
    ASSERT_TRUE(form->GerarBoleto(QStringLiteral("A"), QStringLiteral("N"), 0, QDate::currentDate(), QString(), false, false, false));
    EXPECT_EQ(notificacoes(), avisos + 1);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(paginasImpressas.first(), 2);
}

// A notice that fails for a reused boleto ("N") answers false and drops the final print.
TEST_F(EdocImpressaoBoleto, AFailedNoticeOfAReusedBoletoAnswersFalseWithoutPrint) {
    ASSERT_TRUE(gera({74402}));
    impressos.clear();
    banco.exec(QStringLiteral("delete from orbex_ven.entidade_email where id_entidade = 214"));
    EXPECT_FALSE(gera({74402}, QStringLiteral("N"), false));
    EXPECT_THAT(impressos, testing::IsEmpty());
}

// A SERASA PEFIN boleto is kept in its item, not among the title's boletos.
TEST_F(EdocImpressaoBoleto, APefinBoletoIsStoredInItsItem) {
    banco.exec(QStringLiteral("insert into orbex_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber)"
                              " values (7001, 74402)"));
    form->ID_SERASA_PEFIN_ITEM = 7001;
    ASSERT_TRUE(gera({74402}, QStringLiteral("N")));
    EXPECT_EQ(boletosDe(74402), 0);
    EXPECT_EQ(valor(QStringLiteral("select concat_ws('|', substr(encode(boleto_impresso, 'escape'), 1, 4), left(nome_arquivo, 8),"
                                   " length(linha_digitavel), linha_instrucao_1, local_pagamento)"
                                   " from orbex_fin.serasa_pefin_item where id_serasa_pefin_item = 7001")),
              QStringLiteral("%PDF|Tit74401|54|Título  do cliente 74001.|PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
}

// The laser batch prints every title of the invoices in key 9, the other component's
// title through it, and the titles after it too; the console's entry without a
// visible console works on the invoices.
TEST_F(EdocImpressaoBoleto, TheLaserBatchAndTheConsolesEntryWorkOnTheInvoices) {
    banco.exec(QStringLiteral(R"(
        insert into orbex_ven.pedido (sequencial_pedido, numero_pedido) values (74401, 9001);
        insert into orbex_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido) values (74401, 5501, 74401);
        insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido)
        values (74401, 74405, 74401), (74402, 74402, 74401), (74403, 74401, 74401);
    )"));
    chave(9, {74401});
    form->B_ImpressaoLaserClick(nullptr);
    EXPECT_EQ(boletosImpressos, 3);
    EXPECT_EQ(boletosDe(74401) + boletosDe(74402) + boletosDe(74405), 0);

    ASSERT_TRUE(form->GerenciarGeracaoBoleto(opVisualizar, false, false));
    // The demo's stored boletos of 96_boletos_titulo.sql (titles from 74421) are not this run's.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(origem, '' order by sequencial_titulo_receber) from orbex_fin.titulo_receber_boleto"
                                   " where sequencial_titulo_receber < 74420")),
              QStringLiteral("AA"));
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(paginasImpressas.first(), 2);
}

// ---- The fill --------------------------------------------------------------------------

class Preenchimento : public EdocImpressaoBoleto {
protected:
    // Fills the title as the generation does, without drawing a number.
    TgbTitulo& preenche(int titulo, int opcao = 0) {
        chave(10, {titulo});
        form->AbreQueryBoletos(QStringLiteral("M"), opcao, QDate::currentDate(), false,
                               QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
        form->AbreParametrosEmpresa();
        form->Codigo_Banco = form->Q_Impressao_Boleto_Laser.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
        form->Banco_Correspondente = form->Q_Impressao_Boleto_Laser.FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).AsVariant();
        form->AbreAgenciaBoleto();
        form->NumeroBoletoTitulo = QStringLiteral("123");
        form->PreencheBoleto(TF_eDocImpressaoBoleto::CopiaPreenchimento::Geracao, opcao);
        return *form->gbBoleto;
    }
};

TEST_F(Preenchimento, TheRowDecidesTheBoletosProperties) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* desfaz;
        int titulo;
        std::function<QString(const TgbTitulo&)> propriedade;
        const char* esperado;
    };
    const Caso casos[] = {
        {"portfolio of the species", "", "", 74401, [](const TgbTitulo& t) { return t.Carteira; }, "17"},
        {"printed portfolio of bank 741", "update orbex_fin.carteira set carteira_impressao = 'X' where codigo_carteira = '17';"
                                          "insert into orbex_fin.banco (codigo_banco, nome) values (741, 'BANCO 741');"
                                          "update orbex_fin.titulo_receber set codigo_banco = 741 where sequencial_titulo_receber = 74401",
         "update orbex_fin.carteira set carteira_impressao = null where codigo_carteira = '17';"
         "update orbex_fin.titulo_receber set codigo_banco = 1 where sequencial_titulo_receber = 74401",
         74401, [](const TgbTitulo& t) { return t.Carteira + "/" + t.Cedente.ContaBancaria.Banco.Codigo(); }, "19/237"},
        {"Itaú without a place", "", "", 74405, [](const TgbTitulo& t) { return t.LocalPagamento; },
         "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"},
        {"species DMI", "", "", 74403, [](const TgbTitulo& t) { return QString::number(t.EspecieDocumento); },
         "10"},
        {"deduction from the instructions", "", "", 74401, [](const TgbTitulo& t) { return QString::number(t.DescontoAbatimento.ToDouble()); },
         "50"},
        {"deduction stated in the text", "update orbex_fin.banco set observacao_boleto = 'Abatimento<valor abatimento>.' where codigo_banco = 1",
         "update orbex_fin.banco set observacao_boleto = null where codigo_banco = 1",
         74401, [](const TgbTitulo& t) { return QString::number(t.DescontoAbatimento.ToDouble()) + "|" + t.Instrucoes.last(); },
         "0|Abatimento Conceder Abatimento de R$50,00 sobre o Valor do Título."},
        {"natural person keeps the CPF", "", "", 74402, [](const TgbTitulo& t) { return t.Sacado.NumeroCPFCGC; }, "55667788950"},
        {"billing address", "", "", 74401, [](const TgbTitulo& t) { return t.Sacado.Endereco.Rua + "|" + t.Sacado.Endereco.CEP(); },
         "Rua Barão do Rio Branco 1200|79000000"},
        {"correspondent shows the guarantor", "update orbex_fin.titulo_receber set banco_correspondente = 756,"
                                              " seq_conta_correspondente = 6 where sequencial_titulo_receber = 74402",
         "update orbex_fin.titulo_receber set banco_correspondente = null, seq_conta_correspondente = null"
         " where sequencial_titulo_receber = 74402",
         74402, [](const TgbTitulo& t) { return t.SacadoAvalista.NumeroCPFCGC; }, "11222333000181"},
        {"updated value adds the closing lines", "", "", 74402,
         [](const TgbTitulo& t) { return t.Instrucoes.last(); }, "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.ajuste) banco.exec(QString::fromUtf8(c.ajuste));
        const int opcao = QString::fromUtf8(c.nome).startsWith(QLatin1String("updated")) ? 2 : 0;
        EXPECT_EQ(c.propriedade(preenche(c.titulo, opcao)), QString::fromUtf8(c.esperado));
        if (*c.desfaz) banco.exec(QString::fromUtf8(c.desfaz));
    }
}

// What one title sets under a condition does not reach the next title's boleto.
TEST_F(Preenchimento, EveryTitleStartsFromTheDesignValues) {
    banco.exec(QStringLiteral("update orbex_fin.conta_corrente set imprime_sacador_avalista = 1, sacador_avalista = 'AVALISTA S/A',"
                              " imprime_endereco_cedente = 1, endereco = 'Rua A' where sequencial_conta_corrente = 5"));
    const TgbTitulo& caixa = preenche(74403);
    EXPECT_EQ(caixa.SacadoAvalista.Nome, QStringLiteral("AVALISTA S/A"));
    EXPECT_EQ(caixa.EspecieDocumento, edDuplicataMercantialIndicacao);
    const TgbTitulo& bb = preenche(74402);
    EXPECT_TRUE(bb.SacadoAvalista.Nome.isEmpty());
    EXPECT_TRUE(bb.Cedente.EnderecoCedente.isEmpty());
    EXPECT_EQ(bb.EspecieDocumento, edDuplicataMercantil);
}

// ---- The nosso número ---------------------------------------------------------------------

// Drawn alone, the number is committed at once; inside a caller's transaction it stays
// the caller's to commit or roll back, and the caller's work is not committed with it.
TEST_F(Preenchimento, TheNossoNumeroCommitsOnlyWhatItOpened) {
    preenche(74402);
    EXPECT_EQ(form->GeraNossoNumeroTitulo(), QStringLiteral("74401"));
    // Drawn outside a transaction, the number is stored at once and leaves none open.
    EXPECT_FALSE(sessao->InTransaction());
    EXPECT_EQ(valor(QStringLiteral("select numero_titulo_banco from orbex_fin.titulo_receber where sequencial_titulo_receber = 74402")),
              QStringLiteral("74401"));

    preenche(74403);
    sessao->StartTransaction();
    db::Query comentario(*sessao);
    comentario.SQL = {QStringLiteral("insert into orbex_fin.comentario_titulo_receber (id_comentario_titulo_receber,"
                                     " sequencial_titulo_receber, comentario) values (74499, 74403, 'antes do número')")};
    comentario.ExecSQL();
    EXPECT_EQ(form->GeraNossoNumeroTitulo(), QStringLiteral("74116"));
    EXPECT_TRUE(sessao->InTransaction());
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.comentario_titulo_receber where id_comentario_titulo_receber = 74499")),
              0);
    sessao->Rollback();
    EXPECT_EQ(valor(QStringLiteral("select numero_titulo_banco from orbex_fin.titulo_receber where sequencial_titulo_receber = 74403")),
              QStringLiteral("."));

    // A failed draw inside the caller's transaction undoes itself only.
    sessao->StartTransaction();
    comentario.ExecSQL();
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set sequencial_conta_corrente = 999 where sequencial_titulo_receber = 74403"));
    EXPECT_THROW(form->GeraNossoNumeroTitulo(), db::EDatabaseError);
    sessao->Commit();
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.comentario_titulo_receber where id_comentario_titulo_receber = 74499")),
              1);
}

// Two workstations drawing at once get two numbers, one after the other.
TEST_F(Preenchimento, TwoWorkstationsNeverDrawTheSameNumber) {
    preenche(74401);
    testsupport::SegundaEstacao outra(banco, {QStringLiteral("CALL orbex_fin.pkg_titulo_receber__geranossonumero(74402)")});
    EXPECT_EQ(form->GeraNossoNumeroTitulo(), QStringLiteral("74402"));
    EXPECT_EQ(outra.Termina(), "");
    EXPECT_EQ(valor(QStringLiteral("select numero_titulo_banco from orbex_fin.titulo_receber where sequencial_titulo_receber = 74402")),
              QStringLiteral("74401"));
}

TEST(FormataCnpjAvalista, DigitsAsANumberOfAtLeastFourteen) {
    EXPECT_EQ(TF_eDocImpressaoBoleto::FormataCnpjAvalista(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11222333000181"));
    EXPECT_EQ(TF_eDocImpressaoBoleto::FormataCnpjAvalista(QStringLiteral("556.677.889-50")), QStringLiteral("00055667788950"));
    EXPECT_EQ(TF_eDocImpressaoBoleto::FormataCnpjAvalista(QStringLiteral("sem número")), QStringLiteral("000000000000000"));
}

// ---- The other component's mapping ---------------------------------------------------------

TEST(CobreBemX, TheDocumentPrintsAsATitleOfTheBank) {
    cobrebemx::TContaCorrente conta;
    conta.Banco = QStringLiteral("341");
    conta.CodigoAgencia = QStringLiteral("1520");
    conta.NumeroContaCorrente = QStringLiteral("27700-5");
    conta.CodigoCedente = QStringLiteral("2770-5");
    cobrebemx::TDocumentoCobranca& d = conta.DocumentosCobranca.Add();
    d.NossoNumero = QStringLiteral("123");
    d.CalculaDacNossoNumero = true;
    d.CNPJSacado = QStringLiteral("12345678000195");
    d.DataVencimento = QStringLiteral("10/01/2024");
    d.ValorDocumento = 100;
    d.PadroesBoleto.InstrucoesCaixa = QStringLiteral("Linha 1\nLinha 2");
    const auto t = cobrebemx::TituloDocumento(conta, d);
    EXPECT_EQ(t->Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("341"));
    EXPECT_EQ(t->Cedente.ContaBancaria.NumeroConta, QStringLiteral("27700"));
    EXPECT_EQ(t->Cedente.ContaBancaria.DigitoConta, QStringLiteral("5"));
    EXPECT_EQ(t->Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("1520"));
    EXPECT_TRUE(t->Cedente.ContaBancaria.DigitoAgencia.isEmpty());
    EXPECT_EQ(t->NossoNumero, QStringLiteral("123"));
    EXPECT_EQ(t->Sacado.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t->DataVencimento.date(), QDate(2024, 1, 10));
    EXPECT_EQ(t->Instrucoes, (QStringList{QStringLiteral("Linha 1"), QStringLiteral("Linha 2")}));
    // Interest per day: the amount as given, or the daily rate of the value (METODO_C).
    d.ValorJurosDiaAtraso = 0.61;
    EXPECT_EQ(cobrebemx::TituloDocumento(conta, d)->ValorMoraJuros, Currency(0.61));
    d.ValorJurosDiaAtraso = 0;
    d.PercentualJurosDiaAtraso = 0.033;
    EXPECT_EQ(cobrebemx::TituloDocumento(conta, d)->ValorMoraJuros, Currency(0.033));
    d.ValorDocumento = 1850;
    EXPECT_EQ(cobrebemx::TituloDocumento(conta, d)->ValorMoraJuros, Currency(0.6105));
    // A number that already carries its digit loses it: the bank's own digit prints.
    d.CalculaDacNossoNumero = false;
    d.NossoNumero = QStringLiteral("12345678901");
    EXPECT_EQ(cobrebemx::TituloDocumento(conta, d)->NossoNumero, QStringLiteral("1234567890"));
}

}  // namespace
