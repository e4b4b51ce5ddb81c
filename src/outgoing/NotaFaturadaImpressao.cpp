/*
 * Turns the rows selected in a shipping list into invoice and duplicate prints, and writes the
 * printed numbers back to the database. ImprimeNotasFaturadas sorts the selection with
 * SelecionaNotas, compares order and title values, asks for the first form number and then hands
 * the keys on. Keys travel two ways, through ORBEX.CLAUSULA_IN and through the comma-separated
 * clausula_in, and both are cleared before they are refilled. The duplicate prints fill the same
 * two and then call their routine. The Q_Atualiza functions each open a transaction of their own,
 * and the two that number an invoice lock its range before they write.
 */
#include "src/outgoing/NotaFaturadaImpressao.h"

#include <QtMath>

#include <optional>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/frame/U_ORBEX.h"
#include "src/forms/BaseForms.h"
#include "src/frame/NumeracaoNota.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "src/outgoing/NotaFaturadaDocumento.h"
#include "src/outgoing/U_Faturamento_Mensagem.h"
#include "src/outgoing/U_Numero_Nota.h"

// Pads by character count, so an empty text to 3 gives "000". The length test also keeps the
// repeat count above zero.
QString RetZero(const QString& ZEROS, int QUANT) {
    return ZEROS.size() >= QUANT ? ZEROS : QString(QUANT - ZEROS.size(), QLatin1Char('0')) + ZEROS;
}

QString RetRec(const QString& Texto, int QUANT) {
    return Texto.size() >= QUANT ? Texto : QString(QUANT - Texto.size(), QLatin1Char(' ')) + Texto;
}

// The last argument of leftJustified makes it cut as well as pad: "ABCDEF" to 4 gives "ABCD" and
// "AB" to 4 gives "AB" plus two blanks. The result therefore has a fixed width, unlike RetZero and
// RetRec, which let a longer text through.
QString RetSpace(const QString& Space, int QUANT) {
    // A width of zero or less gives an empty text before leftJustified is reached.
    if (QUANT <= 0) return {};
    return Space.leftJustified(QUANT, QLatin1Char(' '), true);
}

void pula_linha(QTextStream& arquivo, int linhas) {
    for (int i = 0; i < linhas; ++i) arquivo << "\r\n";
}

namespace outgoing {

namespace {

const QString kSelecioneNotas = QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
const QString kSelecioneDuplicatas = QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !");
const QString kFalhaNota = QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!");
const QString kFalhaDuplicata = QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!");

// Keys and numbers are held as double. The "0" format writes them without decimals or exponent,
// where the default QString::number would turn 1234567 into "1.23457e+06" and spoil a key list or
// a message.
QString numeroInteiro(double valor) { return db::FormatFloat(QStringLiteral("0"), valor); }

QString chaveTexto(double chave) { return numeroInteiro(chave); }

// True without NF-e, and also with NF-e in environment 2. It chooses the source of the proposed
// number, turns on the questions about the typed number and lets the list's routine run.
bool semNfeOuHomologacao(const ContextoImpressaoNotas& c) {
    return c.utilizaNfe != 1 || c.tipoAmbiente == 2;
}

// The configured routine name, as the configuration keeps it.
QString rotinaConfigurada(const QString& coluna) { return BuscaConfiguracao(coluna).toString().trimmed(); }

// One statement, its parameters bound in order of the list.
void executa(db::Database& base, const QStringList& sql, const std::vector<std::pair<QString, QVariant>>& parametros) {
    // Values are bound by parameter name, so the order of the list has no effect on the result.
    // The statement runs in whatever transaction the caller has open on `base`.
    db::Query q(base);
    q.SQL = sql;
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

}  // namespace

// Sorts each row into one or more outputs. With NF-e in environment 1 and a company that is not a
// packing one, a row with flag 0 goes to clausulaIn and notasNFe, while a row with flag 1 goes to
// clausulaIn and chave0 and sets documentoSemValidade. `conferir` holds pointers into `selecao`,
// so that vector must outlive the result and must not be resized meanwhile.
SelecaoNotas SelecionaNotas(const std::vector<NotaSelecionada>& selecao, const ContextoImpressaoNotas& contexto) {
    SelecaoNotas r;
    for (const NotaSelecionada& nota : selecao) {
        // The status is recognised by its display text, compared exactly. A change of wording or
        // case in DESCRICAO_SITUACAO would let these invoices into the print.
        if (nota.descricaoSituacao == QLatin1String("Cancelada") || nota.descricaoSituacao == QLatin1String("Denegada"))
            continue;
        // All three conditions are needed: in environment 2 the category flag is ignored and the
        // same invoice goes to the NF-e text instead.
        const bool documentoSemValidade =
            contexto.utilizaNfe == 1 && contexto.tipoAmbiente == 1 && nota.geraDocSemValidadeFiscal == 1;
        // The simplified document reads its invoices under key 0: a company that is not
        // a packing one puts there the invoices that go to it, or it would print none.
        if (contexto.frigorifico || documentoSemValidade)
            r.chave0.push_back(nota.sequencialNotaSaida);
        // Packing companies leave this list empty because their keys are all in chave0.
        if (!contexto.frigorifico)
            r.clausulaIn << chaveTexto(nota.sequencialNotaSaida);
        // Environment 2 takes every remaining row, whatever its flag; environment 1 takes the rows
        // with flag 0. This keeps an invoice from going to both the NF-e text and the simplified
        // document.
        if (contexto.utilizaNfe == 1 &&
            (contexto.tipoAmbiente == 2 || (contexto.tipoAmbiente == 1 && nota.geraDocSemValidadeFiscal == 0)))
            r.notasNFe.push_back(nota.sequencialNotaSaida);
        if (documentoSemValidade) r.documentoSemValidade = true;
        // Only rows that have titles are compared, since an order without titles would sum to 0
        // and differ from any positive invoice value.
        if (contexto.frigorifico && nota.codigoPais == QLatin1String("55") && nota.operacaoPedido != QLatin1String("B") &&
            nota.existeTitulo != 0)
            r.conferir.push_back(&nota);
    }
    return r;
}

// Compares whole cents, so binary rounding is not taken for a difference: 0.1 + 0.2 against 0.3 is
// 30 against 30. A difference of one cent counts: 100.01 against 100.00 is 10001 against 10000.
bool ConferenciaPedido::diverge() const { return qRound64(valorPedido * 100) != qRound64(valorTitulos * 100); }

ConferenciaPedido ConferePedido(db::Database& base, double sequencialPedido) {
    ConferenciaPedido r;
    db::Query pedido(base);
    // An order may have several invoices. The sort makes the one with the lowest key the row that
    // is read, so the result does not depend on the order the database returns.
    pedido.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ NS.VALOR_TOTAL FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_PEDIDO = :sequencial_pedido"),
        QStringLiteral(" ORDER BY NS.SEQUENCIAL_NOTA_SAIDA"),
    };
    pedido.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(sequencialPedido);
    pedido.Open();
    // An order without an invoice leaves valorPedido at its initial 0.
    if (!pedido.Eof()) r.valorPedido = pedido.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
    db::Query titulos(base);
    // An aggregate without GROUP BY returns exactly one row, and NVL turns the sum of no titles
    // into 0, which is why no Eof test follows. The IN subquery counts a title once even when
    // several relationship rows point to it.
    titulos.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ NVL(SUM(T.VALOR), 0) VALOR FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("                                        FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("                                       WHERE R.SEQUENCIAL_PEDIDO = :sequencial_pedido)"),
    };
    titulos.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(sequencialPedido);
    titulos.Open();
    r.valorTitulos = titulos.FieldByName(QStringLiteral("VALOR")).AsFloat();
    return r;
}

// The caller reads the result by position: entry 0 goes to Label1 and entry 1 to Label2. The
// blocked form ends without the question, to match a panel that offers no way to continue.
QStringList TextosDivergencia(double sequencialPedido, const ConferenciaPedido& c, bool travado) {
    const QString formato = QStringLiteral("###,###,##0.00");
    return {QStringLiteral("O Valor do Pedido ") + chaveTexto(sequencialPedido) + QStringLiteral(" (R$ ") +
                db::FormatFloat(formato, c.valorPedido) + QStringLiteral(") não confere "),
            QStringLiteral("com o valor do Título (R$ ") + db::FormatFloat(formato, c.valorTitulos) +
                (travado ? QStringLiteral(")!") : QStringLiteral(")! Deseja continuar?"))};
}

// The result is a proposal and no lock is taken here, so another user may be offered the same
// number. confirmaNumeroImpresso settles that at finalization.
double NumeroFormularioProposto(db::Database& base, const ContextoImpressaoNotas& contexto) {
    db::Query q(base);
    if (semNfeOuHomologacao(contexto) && !contexto.frigorifico) {
        // Reads the number that atualizaPedidoESequencia stored for the company: 1500 stored
        // proposes 1501, and no row proposes 1.
        q.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ NVL(MAX(SEQUENCIA_NOTA), 0) + 1 NUMERO FROM ORBEX_MAT.NOTA_SAIDA_SEQUENCIA"),
                 QStringLiteral(" WHERE CODIGO_EMPRESA = :empresa")};
    } else if (semNfeOuHomologacao(contexto)) {
        // Packing companies count separately for each series and species, so the maximum comes
        // from the invoices themselves and not from the company's single sequence row.
        q.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ NVL(MAX(NOTA_SAIDA), 0) + 1 NUMERO FROM ORBEX_MAT.NOTA_SAIDA"),
                 QStringLiteral(" WHERE SERIE = :serie AND ESPECIE = :especie AND CODIGO_EMPRESA = :empresa")};
        q.ParamByName(QStringLiteral("serie")).SetAsString(contexto.serieCategoria);
        q.ParamByName(QStringLiteral("especie")).SetAsString(contexto.especieCategoria);
    } else {
        q.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ ORBEX_MAT.GERAR_NUMERO_NFE(:empresa, 'NS') NUMERO FROM DUAL")};
    }
    // The three statements share the :empresa parameter and the NUMERO column, so the binding and
    // the reading are common. The SQL has to be set before any parameter is bound.
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(contexto.empresa);
    q.Open();
    return q.FieldByName(QStringLiteral("NUMERO")).AsFloat();
}

// Counts invoices in any status, including cancelled ones. It reads without a lock, so it is an
// early warning to the user, not a guarantee of uniqueness.
bool NumeroNotaJaImpresso(db::Database& base, double empresa, double numero, const QString& serie, const QString& especie) {
    db::Query q(base);
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ COUNT(*) QTDE FROM ORBEX_MAT.NOTA_SAIDA"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :empresa AND NOTA_SAIDA = :numero AND SERIE = :serie AND ESPECIE = :especie"),
    };
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("numero")).SetAsFloat(numero);
    q.ParamByName(QStringLiteral("serie")).SetAsString(serie);
    q.ParamByName(QStringLiteral("especie")).SetAsString(especie);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

bool ExecutaRotinaNotas(TF_Nota_Faturada& lista) {
    return ExecutaImpressaoPorNome<TRotinaImpressaoNotaFaturada>(rotinaConfigurada(QStringLiteral("imprime_nota_saida")), kFalhaNota,
                                                                 lista);
}

bool ExecutaRotinaDuplicatas(TF_Nota_Faturada& lista) {
    return ExecutaImpressaoPorNome<TRotinaImpressaoNotaFaturada>(rotinaConfigurada(QStringLiteral("imprime_duplicata")),
                                                                 kFalhaDuplicata, lista);
}

// F_NFe is set before the generation starts, so code that reaches the form through the global
// finds this one. The cleanup resets it to null after Free, so it does not keep pointing at a
// released form.
void GeraNFeNotasFaturadas(TNronf& notas, int quantidade, const QString& tipo, double numeroInicial, int funcaoEmissor) {
    TF_NFe* nfe = ui::Create<TF_NFe>(nullptr);
    F_NFe = nfe;
    forms::ExecutaEDepois(
        [&] {
            nfe->Show();
            nfe->gerarNFe(notas, quantidade, tipo, numeroInicial, funcaoEmissor);
        },
        [&] {
            nfe->Free();
            F_NFe = nullptr;
        });
}

// `estado` is passed by value, but its members are references, so what is written here reaches the
// list even when the print later stops. An empty selection returns before anything is cleared; a
// later stop leaves the new keys in place.
bool ImprimeNotasFaturadas(db::Database& base, const std::vector<NotaSelecionada>& selecao, bool atualSelecionada,
                           const ContextoImpressaoNotas& contexto, EstadoListaImpressao estado, const AcoesImpressaoNotas& acoes,
                           const std::function<void()>& focaGrade) {
    // 1.
    if (selecao.empty() || !atualSelecionada) {
        ui::MessageDlg(kSelecioneNotas, ui::MsgDlgType::Information, ui::mbOK);
        if (focaGrade) focaGrade();
        return false;
    }
    // 2.
    estado.clausula_in.clear();
    // Keys left from an earlier print would otherwise be printed along with the new ones, as the
    // simplified document takes whatever is under key 0.
    LimpaClausulaIn(0);
    SelecaoNotas s = SelecionaNotas(selecao, contexto);
    for (const double chave : s.chave0) InsereClausulaIn(0, chave);
    // Keys 101 and 102 become "101,102", ready to stand inside an SQL IN list. For a packing
    // company the text stays empty.
    estado.clausula_in = s.clausulaIn.join(QLatin1Char(','));
    // Asks once per diverging invoice, and one refusal ends the whole print. No form number has
    // been asked for yet at this point.
    for (const NotaSelecionada* nota : s.conferir) {
        const ConferenciaPedido c = ConferePedido(base, nota->sequencialPedido);
        if (!c.diverge()) continue;
        const bool travado = contexto.travarFatValorDivergente == 1;
        const QStringList textos = TextosDivergencia(nota->sequencialPedido, c, travado);
        auto* mensagem = ui::Create<TF_Faturamento_Mensagem>(nullptr);
        F_Faturamento_Mensagem = mensagem;
        // Releases the panel on every way out of this iteration, including the return below and an
        // exception in ShowModal. It also runs before the next iteration creates another panel.
        struct LiberaMensagem {
            TF_Faturamento_Mensagem* m;
            ~LiberaMensagem() {
                m->Free();
                F_Faturamento_Mensagem = nullptr;
            }
        } liberaMensagem{mensagem};
        mensagem->Label1->SetCaption(textos.value(0));
        mensagem->Label2->SetCaption(textos.value(1));
        mensagem->MostraOpcaoContinuar(!travado);
        // Starts as "not confirmed", so closing the panel without choosing to continue stops the
        // print.
        mensagem->confirma = 0;
        mensagem->ShowModal();
        if (mensagem->confirma != 1) return false;
    }

    // 3.
    auto* dialogo = ui::Create<TF_Numero_Nota>(nullptr);
    F_Numero_Nota = dialogo;
    // Frees the number dialog on each of the many returns below. The dialog is created even when
    // no form number is controlled, and it lives until the function ends.
    struct Libera {
        TF_Numero_Nota* d;
        ~Libera() {
            d->Free();
            F_Numero_Nota = nullptr;
        }
    } libera{dialogo};

    // 4.
    if (contexto.controlaFormulario > 0) {
        estado.v_numero_aux = NumeroFormularioProposto(base, contexto);
        // The dialog receives the proposal as a number and gives back the user's entry as text in
        // v_aux, which is why the entry is converted below.
        dialogo->v_numero_aux = estado.v_numero_aux;
        dialogo->ShowModal();
        estado.v_aux = dialogo->v_aux;
        // Cancel prints nothing (step 5); nothing more is asked of it.
        if (!dialogo->confirma) return false;
        const std::optional<double> numero = db::StrToFloat(estado.v_aux.trimmed());
        // Text that does not convert stops the print before numero_nota_inicial is touched, so the
        // list keeps its previous number.
        if (!numero) {
            ui::MessageDlg(QStringLiteral("Número Inválido!"), ui::MsgDlgType::Warning, ui::mbOK);
            return false;
        }
        estado.numero_nota_inicial = *numero;
        // With NF-e in environment 1 the typed number is taken as it is, without the confirmation
        // or the search for an existing invoice.
        if (semNfeOuHomologacao(contexto)) {
            // Accepting the proposal asks nothing; with 1501 proposed, typing 1510 needs a Yes.
            // The short circuit keeps the dialog from opening when the numbers agree.
            if (estado.v_numero_aux != estado.numero_nota_inicial &&
                ui::MessageDlg(QStringLiteral("A última Nota de Saída impressa foi a ") + numeroInteiro(estado.v_numero_aux) +
                                   QStringLiteral("\r\n") + QStringLiteral("Confirma a Impressão da Nota de número: ") +
                                   numeroInteiro(estado.numero_nota_inicial) + QStringLiteral("?"),
                               ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
                return false;
            // The search uses series and species, the same range from which a packing company's
            // number was proposed.
            if (contexto.frigorifico && NumeroNotaJaImpresso(base, contexto.empresa, estado.numero_nota_inicial,
                                                             contexto.serieCategoria, contexto.especieCategoria)) {
                ui::MessageDlg(QStringLiteral(" Já existe uma Nota impressa com este mesmo número!"), ui::MsgDlgType::Error, ui::mbOK);
                return false;
            }
        }
    }
    // 5.
    if (!(contexto.controlaFormulario > 0 && dialogo->confirma) && contexto.controlaFormulario != 0) return false;

    // 6.
    if (contexto.utilizaNfe == 1 && (contexto.tipoAmbiente == 1 || contexto.tipoAmbiente == 2)) {
        // A negative controlaFormulario has already returned false, so the other value that gets
        // here is 0, for which no number was asked. The -1 then stands in place of a typed number.
        const double numeroInicial = contexto.controlaFormulario > 0 ? estado.numero_nota_inicial : -1.0;
        // This call is made even when notasNFe is empty, for example when all selected invoices go
        // to the simplified document; the quantity is then 0.
        if (acoes.geraNFe)
            acoes.geraNFe(s.notasNFe, static_cast<int>(s.notasNFe.size()), QStringLiteral("F"), numeroInicial, 1);
        else
            GeraNFeNotasFaturadas(s.notasNFe, static_cast<int>(s.notasNFe.size()), QStringLiteral("F"), numeroInicial, 1);
        // The document gets no keys as arguments: it reads them from key 0, filled in step 2.
        // Nothing between the two steps may clear that key.
        if (s.documentoSemValidade) {
            if (acoes.mostraDocumentoSemValidade) {
                acoes.mostraDocumentoSemValidade();
            } else {
                TR_Nota_Faturada_Documento documento(base);
                documento.Visualiza();
            }
        }
    }
    // 7.
    if (semNfeOuHomologacao(contexto) && acoes.rotina) acoes.rotina();
    // True means that no step stopped the print. It does not say that the routine was found or
    // that it printed, because `rotina` returns nothing. In environment 2 both the NF-e text and
    // the routine have run by now.
    return true;
}

// An empty selection returns before the clearing, so the keys of the previous print stay as they
// were.
bool ImprimeDuplicatasFaturadas(const std::vector<double>& selecao, bool frigorifico, QString& clausula_in,
                                bool& VerificouCondEspeciais, const std::function<bool()>& rotina) {
    if (selecao.empty()) {
        ui::MessageDlg(kSelecioneDuplicatas, ui::MsgDlgType::Information, ui::mbOK);
        return false;
    }
    LimpaClausulaIn(1);
    clausula_in.clear();
    LimpaClausulaIn(0);
    QStringList chaves;
    for (const double chave : selecao) {
        // Key 1 is filled for both kinds of company. Titles 7 and 9 go under key 1, and then
        // either under key 0 with clausula_in empty, or into clausula_in as "7,9" with key 0
        // empty.
        InsereClausulaIn(1, chave);
        if (frigorifico)
            InsereClausulaIn(0, chave);
        else
            chaves << chaveTexto(chave);
    }
    clausula_in = chaves.join(QLatin1Char(','));
    VerificouCondEspeciais = false;
    // `rotina` is called without a test, so it must not be empty: an empty std::function throws
    // here. Keys and flag are set first because the routine reads the list's state.
    return rotina();
}

// Here the clearing comes before the test, so a missing invoice also discards the keys of an
// earlier print. Key 1 is left alone.
bool ImprimeDuplicataNotaAvulsa(double sequencialNotaSaida, QString& clausula_in, bool& VerificouCondEspeciais,
                                const std::function<bool()>& rotina) {
    clausula_in.clear();
    LimpaClausulaIn(0);
    if (sequencialNotaSaida > 0) {
        clausula_in = chaveTexto(sequencialNotaSaida);
        InsereClausulaIn(0, sequencialNotaSaida);
    }
    // Empty means that the key was zero or negative, since a positive one was written just above.
    if (clausula_in.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há duplicatas a serem impressas !"), ui::MsgDlgType::Information, ui::mbOK);
        return false;
    }
    VerificouCondEspeciais = false;
    return rotina();
}

// The duplicate statements share their columns; they differ in the titles they take,
// the customer and the city.
namespace {

// Builds the statement up to its last LEFT JOIN, so callers add the customer join first and the
// WHERE after it. The arguments are pasted in as SQL text and must be fixed expressions, not user
// input. A relationship row without an invoice key is matched through its order, so its title
// appears once for each invoice of that order. With 'O' the original due date is used, or the
// current one when the original is null.
QStringList colunasDuplicata(const QString& numero, const QString& valor, const QString& cidade, const QString& uf) {
    return {
        QStringLiteral("SELECT /*PRG# 4492*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, ") + numero + QStringLiteral(" NUMERO_TITULO,"),
        QStringLiteral("       CASE WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)"),
        QStringLiteral("            ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,"),
        QStringLiteral("       T.DESCONTO, ") + valor + QStringLiteral(" VALOR, T.DATA_DESCONTO, NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,"),
        QStringLiteral("       C.RAZAO_SOCIAL, C.ENDERECO || ', ' || C.NUMERO ENDERECO, C.CEP, C.CGC, C.INSCRICAO_ESTADUAL,"),
        QStringLiteral("       ") + cidade + QStringLiteral(" CIDADE, ") + uf + QStringLiteral(" UF"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("    ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("    OR (RT.SEQUENCIAL_NOTA_SAIDA IS NULL AND NS.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO)"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
    };
}

}  // namespace

// The city comes through the customer's CEP, and an unknown CEP still gives a row, with city and
// state null. The condition on E.TIPO drops titles without an ESPECIE_COBRANCA, although that
// table is joined with LEFT JOIN.
QStringList SqlImpressaoDuplicata() {
    QStringList sql = colunasDuplicata(QStringLiteral("T.NUMERO_TITULO"), QStringLiteral("T.VALOR"), QStringLiteral("CI.DESCRICAO"),
                                       QStringLiteral("CI.UF"));
    sql << QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE")
        << QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CP ON CP.CEP = C.CEP")
        << QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CP.CODIGO_CIDADE")
        << QStringLiteral(" WHERE E.TIPO = 'CA'");
    return sql;
}

// The title's own customer comes first and the invoice's is used when the title has none. "WHERE 1
// = 1" filters nothing; it is there so that a further "AND ..." can be appended.
QStringList SqlImpressaoDuplicataMetodoC() {
    QStringList sql = colunasDuplicata(QStringLiteral("T.NUMERO_TITULO"), QStringLiteral("T.VALOR"), QStringLiteral("C.CIDADE"),
                                       QStringLiteral("C.UF"));
    sql << QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(T.CODIGO_CLIENTE, NS.CODIGO_CLIENTE)")
        << QStringLiteral(" WHERE 1 = 1");
    return sql;
}

// Builds its rows from the payment condition's installments: an invoice of 1 March with
// installments of 30 and 60 days gives due dates of 31 March and 30 April. The typed nulls keep
// the same column names as the other statements, so one routine can read them all. An order whose
// condition has no installments gives no row.
QStringList SqlDuplicataSemTitulo() {
    return {
        QStringLiteral("SELECT /*PRG# 4492*/ CAST(NULL AS NUMERIC) SEQUENCIAL_TITULO_RECEBER, NS.DATA_EMISSAO,"),
        QStringLiteral("       CAST(NS.NOTA_SAIDA AS VARCHAR) NUMERO_TITULO, NS.DATA_EMISSAO + CAST(PC.QUANTIDADE_DIAS AS INTEGER) * INTERVAL '1 day' DATA_VENCIMENTO,"),
        QStringLiteral("       NS.DESCONTO, NS.VALOR_TOTAL VALOR, CAST(NULL AS TIMESTAMP(0)) DATA_DESCONTO, NS.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       NS.NOTA_SAIDA, C.RAZAO_SOCIAL, C.ENDERECO || ', ' || C.NUMERO ENDERECO, C.CEP, C.CGC,"),
        QStringLiteral("       C.INSCRICAO_ESTADUAL, C.CIDADE, C.UF"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  JOIN ORBEX_VEN.PARCELA_CONDICAO PC ON PC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE 1 = 1"),
    };
}

// Number and value come from the invoice instead of the title: invoice 1234 prints as "1234-1"
// with its total value.
QStringList SqlDuplicataMarchant() {
    QStringList sql = colunasDuplicata(QStringLiteral("CAST(NS.NOTA_SAIDA AS VARCHAR) || '-1'"), QStringLiteral("NS.VALOR_TOTAL"),
                                       QStringLiteral("C.CIDADE"), QStringLiteral("C.UF"));
    sql << QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE")
        << QStringLiteral(" WHERE 1 = 1");
    return sql;
}

namespace {

// The titles of the order renumbered after the invoice: the invoice number followed
// by the part of the old number from its first "-" on.
const QString kRenumeraTitulos = QStringLiteral(
    "UPDATE /*PRG# 4492*/ ORBEX_FIN.TITULO_RECEBER T"
    "   SET NUMERO_TITULO = CAST(CAST(:nota AS NUMERIC) AS VARCHAR) ||"
    "       CASE WHEN STRPOS(T.NUMERO_TITULO, '-') > 0 THEN SUBSTR(T.NUMERO_TITULO, STRPOS(T.NUMERO_TITULO, '-')) ELSE '' END"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
    "                                        WHERE R.SEQUENCIAL_PEDIDO = :pedido"
    "                                          AND (R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"
    "                                               OR R.SEQUENCIAL_NOTA_SAIDA IS NULL))");

// The printed number stays unique in its range (company, series, species; shared with
// the plant's incoming invoices): the range's lock is held until the finalization
// commits, and a number that another invoice has refuses the finalization.
void confirmaNumeroImpresso(db::Database& base, double nota, double sequencialNotaSaida, const QString& serie,
                            const std::optional<QString>& especie) {
    // Company and species are read from the stored invoice, while the series is the one about to
    // be written, so the check covers the range in which the invoice will end up.
    db::Query atual(base);
    atual.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ CODIGO_EMPRESA, ESPECIE FROM ORBEX_MAT.NOTA_SAIDA"),
                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")};
    atual.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
    atual.Open();
    if (atual.Eof()) return;
    FaixaNumeracaoNota faixa;
    faixa.empresa = atual.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    faixa.serie = serie;
    // Without a given species the invoice keeps its own, as Q_Atualiza_Nota does not change that
    // column.
    faixa.especie = especie ? *especie : atual.FieldByName(QStringLiteral("ESPECIE")).AsString();
    // The lock must come before the check. In the other order, two finalizations could both find
    // the number free and both write it.
    TravaNumeracaoNota(base, faixa);
    // The invoice's own key is passed along so that printing it again under the number it already
    // has is not refused. The exception leaves the caller before its Commit.
    if (NumeroNotaEmUso(base, faixa, nota, 0, sequencialNotaSaida))
        throw db::EDatabaseError(QStringLiteral("Já existe uma Nota com o número %1 na série %2!").arg(numeroInteiro(nota), serie));
}

// Opens no transaction, so both writes belong to the caller's and take effect with its Commit.
void atualizaPedidoESequencia(db::Database& base, double nota, double sequencialPedido, double empresa) {
    executa(base, {QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE()"),
                   QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :pedido")},
            {{QStringLiteral("pedido"), sequencialPedido}});
    // Stores the number just printed, not the highest one: after 1500, finalizing 1200 makes the
    // next proposal 1201. ON CONFLICT needs a unique key on CODIGO_EMPRESA.
    executa(base, {QStringLiteral("INSERT /*PRG# 4492*/ INTO ORBEX_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA)"),
                   QStringLiteral("VALUES (:empresa, :nota)"),
                   QStringLiteral("ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET SEQUENCIA_NOTA = EXCLUDED.SEQUENCIA_NOTA")},
            {{QStringLiteral("empresa"), empresa}, {QStringLiteral("nota"), nota}});
}

}  // namespace

void Q_Atualiza_Nota(db::Database& base, double nota, double sequencialNotaSaida, double sequencialPedido, double empresa) {
    // Opened before the number is confirmed, because the range's lock has to last until the Commit
    // at the end.
    db::Transaction transacao(base);
    confirmaNumeroImpresso(base, nota, sequencialNotaSaida, QStringLiteral("1"), std::nullopt);
    executa(base, {QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = '1', NOTA_SAIDA = :nota"),
                   QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")},
            {{QStringLiteral("nota"), nota}, {QStringLiteral("sequencial_nota_saida"), sequencialNotaSaida}});
    // The shared statement ends inside its WHERE clause, which is why a condition can be appended.
    // Titles marked as advances keep their number; a null mark counts as 0 and is renumbered. For
    // invoice 1234, "987-2" becomes "1234-2" and "987" becomes "1234".
    executa(base, {kRenumeraTitulos + QStringLiteral(" AND NVL(T.TITULO_ADIANTAMENTO, 0) = 0")},
            {{QStringLiteral("nota"), nota}, {QStringLiteral("pedido"), sequencialPedido},
             {QStringLiteral("sequencial_nota_saida"), sequencialNotaSaida}});
    atualizaPedidoESequencia(base, nota, sequencialPedido, empresa);
    transacao.Commit();
}

// Differs from Q_Atualiza_Nota in three ways: series and species are given by the caller, advance
// titles are renumbered too, and the document number in CONTA_CORRENTE_ENTIDADE follows the
// invoice.
void Q_Atualiza_NotaC(db::Database& base, double nota, double sequencialNotaSaida, double sequencialPedido, double empresa,
                      const QString& serie, const QString& especie) {
    db::Transaction transacao(base);
    confirmaNumeroImpresso(base, nota, sequencialNotaSaida, serie, especie);
    executa(base, {QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = :serie, ESPECIE = :especie,"),
                   QStringLiteral("       NOTA_SAIDA = :nota WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")},
            {{QStringLiteral("serie"), serie}, {QStringLiteral("especie"), especie}, {QStringLiteral("nota"), nota},
             {QStringLiteral("sequencial_nota_saida"), sequencialNotaSaida}});
    executa(base, {kRenumeraTitulos},
            {{QStringLiteral("nota"), nota}, {QStringLiteral("pedido"), sequencialPedido},
             {QStringLiteral("sequencial_nota_saida"), sequencialNotaSaida}});
    // Rows that already carry the number are not rewritten. NVL is needed because a comparison
    // with null is not true in SQL, and rows without a document would be skipped. :nota appears
    // twice in the text but is bound once, by name.
    executa(base, {QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_VEN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = CAST(CAST(:nota AS NUMERIC) AS VARCHAR)"),
                   QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
                   QStringLiteral("   AND NVL(DOCUMENTO, '-') <> CAST(CAST(:nota AS NUMERIC) AS VARCHAR)")},
            {{QStringLiteral("nota"), nota}, {QStringLiteral("sequencial_nota_saida"), sequencialNotaSaida}});
    atualizaPedidoESequencia(base, nota, sequencialPedido, empresa);
    transacao.Commit();
}

// Renumbers the titles and nothing else: invoice, order and company sequence stay as they are, and
// the number is neither locked nor checked. Advance titles are included, as in Q_Atualiza_NotaC.
void Q_Atualiza_Titulo(db::Database& base, double nota, double sequencialNotaSaida, double sequencialPedido) {
    db::Transaction transacao(base);
    executa(base, {kRenumeraTitulos},
            {{QStringLiteral("nota"), nota}, {QStringLiteral("pedido"), sequencialPedido},
             {QStringLiteral("sequencial_nota_saida"), sequencialNotaSaida}});
    transacao.Commit();
}

}  // namespace outgoing
