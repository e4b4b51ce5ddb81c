/*
 * Decides, for the editor of a payment modality, which columns to write, which page and controls
 * to show, and whether a record may be saved. The functions take a copy of the record plus some
 * context and return their decisions, so applying them is left to the caller. Most rules that
 * write work through Execucao, which changes its own copy and logs the writes in order; a column
 * can be written twice, so the list must be applied in that order. A chosen item goes through
 * EscolheModalidade to its bank's function, while pages and panels are looked up by bank and code.
 */
#include "src/payables/ModalidadePagamentoRegras.h"

#include "src/frame/Rotinas.h"
#include "src/payables/TituloPagarRegras.h"

#include <climits>
#include <cmath>

namespace payables {

namespace {

const QString kModalidade = QStringLiteral("MODALIDADE_PAGAMENTO");

// Null and empty text count alike as empty; a stored 0 does not, since it reads as "0".
bool vazio(const QVariant& v) { return v.isNull() || v.toString().isEmpty(); }

// A column that the record does not hold reads as empty text, so rules can run on a partial or
// empty record.
QString texto(const RegistroModalidade& r, const QString& coluna) { return r.value(coluna).toString(); }

// A code compared as a number: INT_MIN when the text is none.
int inteiro(const QVariant& v) {
    bool ok = false;
    // Leading zeros and surrounding blanks do not matter: " 033 " compares as 33.
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : INT_MIN;
}

// The rules write into the record as they go, so that later rules see earlier writes.
class Execucao {
public:
    // Takes a copy, so the caller's record stays as it was whatever the rules write.
    explicit Execucao(const RegistroModalidade& r) : registro(r) {}
    // The record as it stands after the writes made so far; rules must read from here, not from
    // the record they were given, to see earlier writes.
    RegistroModalidade registro;
    // The log handed back to the caller, in the order the writes were made and with repeated
    // columns kept.
    QList<Escrita> escritas;

    // The one place where a column changes. Record and log are updated together; changing registro
    // directly would make a rule see a value that the caller is never told about.
    void escreve(const QString& coluna, const QVariant& valor) {
        registro[coluna] = valor;
        escritas << Escrita{coluna, valor};
    }
    // Writes NULL, whereas esvazia below writes an empty text. Both then read as empty through
    // nulo(), but the caller receives two different values.
    void limpa(const QString& coluna) { escreve(coluna, QVariant()); }
    void esvazia(const QString& coluna) { escreve(coluna, QString()); }
    QString operator[](const QString& coluna) const { return texto(registro, coluna); }
    bool nulo(const QString& coluna) const { return vazio(registro.value(coluna)); }
    // Gives INT_MIN for an empty or non-numeric column, so a comparison with a bank number simply
    // fails. Tests for "no bank" need > 0 or an explicit INT_MIN.
    int numero(const QString& coluna) const { return inteiro(registro.value(coluna)); }
};

// The parameter's id, code and description go together; clearing only some of them would leave a
// description without its parameter.
void limpaInss(Execucao& x) {
    x.limpa(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"));
    x.limpa(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
    x.limpa(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
}

void limpaContribuinte(Execucao& x) {
    x.limpa(QStringLiteral("TIPO_CONTRIBUINTE"));
    x.limpa(QStringLiteral("ID_CONTRIBUINTE"));
}

// Clears branch and account with their digits but leaves the favoured bank in place;
// limpaBancoEConta takes the bank away too.
void limpaConta(Execucao& x) {
    x.limpa(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"));
    x.limpa(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"));
    x.limpa(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"));
    x.limpa(QStringLiteral("DIGITO_CONTA_FORNECEDOR"));
}

void limpaBancoEConta(Execucao& x) {
    x.limpa(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    x.limpa(QStringLiteral("BANCO_CREDITO"));
    limpaConta(x);
}

// Narrower than limpaConta: the branch stays, and the account and its digit become empty text
// instead of NULL.
void esvaziaConta(Execucao& x) {
    x.esvazia(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"));
    x.esvazia(QStringLiteral("DIGITO_CONTA_FORNECEDOR"));
}

// Fills each column from the supplier only while it is empty, so a key already in the record is
// not replaced.
void padroesPixFornecedor(Execucao& x, const ContextoEscolha& c) {
    if (x.nulo(QStringLiteral("CHAVE_PIX"))) x.escreve(QStringLiteral("CHAVE_PIX"), c.chavePixFornecedor);
    if (x.nulo(QStringLiteral("TIPO_CHAVE"))) x.escreve(QStringLiteral("TIPO_CHAVE"), c.tipoChaveFornecedor);
}

// Writes code and description as a pair. It has to run before any rule that reads
// MODALIDADE_PAGAMENTO back, such as the tests for "16" in the Itaú and Bradesco functions.
void codigo(Execucao& x, const ItemModalidade& item) {
    x.escreve(kModalidade, item.codigo);
    x.escreve(QStringLiteral("DESCRICAO_MODALIDADE"), item.texto);
}

QList<ItemModalidade> itens(std::initializer_list<std::pair<const char*, const char*>> lista) {
    QList<ItemModalidade> r;
    // The texts carry accents, so they are decoded as UTF-8.
    for (const auto& [t, c] : lista) r << ItemModalidade{QString::fromUtf8(t), QString::fromUtf8(c)};
    return r;
}

const QString kFinalidade = QStringLiteral("FINALIDADE_DOC");
const QString kBancoFavorecido = QStringLiteral("CODIGO_BANCO_FORNECEDOR");

// The case numbers are positions in the Pagfor item list, not modality codes: position 3 is code
// "05" and position 6 is code "31". Reordering that list means renumbering these cases.
EscolhaModalidade escolhePagfor(int item, Execucao& x, const ContextoEscolha& c) {
    EscolhaModalidade e;
    codigo(x, ItensModalidade(Escolhedor::Pagfor)[item]);
    switch (item) {
    case 0:
        e.pagina = QStringLiteral("TabSheet_cc");
        e.legenda = QStringLiteral("Crédito em Conta Corrente");
        x.esvazia(QStringLiteral("INSTRUCAO"));
        // Defaults guarded by insercao apply to a new record only; when an existing one is edited,
        // the stored value stays.
        if (c.insercao) x.escreve(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("05"));
        break;
    case 1: e.pagina = QStringLiteral("TabSheet_ChequeOp"); break;
    case 2:
        e.pagina = QStringLiteral("TabSheet_doc");
        e.legenda = QStringLiteral("DOC - Documento de Ordem de Crédito");
        break;
    case 3:
        e.pagina = QStringLiteral("TabSheet_cc");
        e.legenda = QStringLiteral("Crédito em Conta Corrente Real Time");
        break;
    case 4:
        e.pagina = QStringLiteral("TabSheet_doc");
        e.legenda = QStringLiteral("TED CIP");
        if (c.insercao) x.escreve(QStringLiteral("CAMPO_LIVRE"), QStringLiteral("C"));
        break;
    case 5:
        e.pagina = QStringLiteral("TabSheet_doc");
        e.legenda = QStringLiteral("TED STR");
        break;
    case 6:
        e.pagina = QStringLiteral("TabSheet_terceiro");
        // The favoured bank's name is asked for only when its number is positive; an empty column
        // reads as a negative number and fails the test.
        e.nomeBancoFavorecido = x.numero(kBancoFavorecido) > 0 && x.numero(kBancoFavorecido) != INT_MIN;
        break;
    case 7:
        e.pagina = QStringLiteral("TabDDA");
        e.legenda = QStringLiteral("Rastreamento de Titulos (DDA)");
        break;
    }
    return e;
}

// Works on positions in the HSBC list. The last one is blank and leaves the record alone; the
// others write the code first and then the defaults that depend on the kind of payment.
EscolhaModalidade escolheHsbc(int item, Execucao& x, const ContextoEscolha& c) {
    EscolhaModalidade e;
    if (item == 8) return e;  // the blank item
    codigo(x, ItensModalidade(Escolhedor::HSBC)[item]);
    // Indexed by item, with eight entries for positions 0 to 7; the early return for position 8
    // keeps the index inside. The wording differs from the item texts, which is why it is kept
    // apart.
    static const char* const legendas[] = {"Crédito em Conta Corrente",
                                           "Crédito Administrativo",
                                           "DOC - Documento de Ordem de Crédito",
                                           "Crédito em Conta Poupança",
                                           "Emissão de Cheque Salário",
                                           "Arrecadação de Tributos Federeais",
                                           "Liquidação de Títulos em Carteira de Cobrança no HSBC",
                                           "Liquidação de Títulos em Carteira de Cobrança em outros Bancos"};
    // Positions 6 and 7, the two kinds of boleto, use the second page; credits and taxes share the
    // first.
    e.pagina = item <= 5 ? QStringLiteral("TabSheet1") : QStringLiteral("TabSheet2");
    e.legenda = QString::fromUtf8(legendas[item]);
    // Positions 0 to 4 are the credits, cheques and DOC, which have no INSS parameter. The tax
    // item at position 5 keeps what the record holds.
    if (item <= 4) limpaInss(x);
    if (item == 0 && c.insercao) x.escreve(QStringLiteral("TIPO_CONTA"), QStringLiteral("1"));
    // Savings always gets account type "2", on editing too, while the "1" of an ordinary account
    // is just a default for a new record.
    if (item == 3) x.escreve(QStringLiteral("TIPO_CONTA"), QStringLiteral("2"));
    if (item == 5) x.escreve(kFinalidade, QStringLiteral("95"));
    // Position 2, the DOC, is left out: it goes to another bank, so the bank's own number 399 is
    // not offered there.
    if (item == 0 || item == 1 || item == 3 || item == 4 || item == 5) {
        if (x.nulo(kBancoFavorecido)) x.escreve(kBancoFavorecido, 399);
        e.nomeBancoFavorecido = true;
    }
    if (item == 6) {
        // For titles held at HSBC itself, an empty CODIGO_BANCO is filled with 399; a number
        // already read from a barcode is kept.
        x.escreve(QStringLiteral("TIPO_CONTA"), QStringLiteral("1"));
        x.escreve(kFinalidade, QStringLiteral("1"));
        if (x.nulo(QStringLiteral("CODIGO_BANCO"))) x.escreve(QStringLiteral("CODIGO_BANCO"), 399);
    }
    if (item == 7) {
        // For titles of other banks a leftover 399 is removed, which undoes the default that
        // position 6 may have written before the user changed the choice.
        if (x.numero(QStringLiteral("CODIGO_BANCO")) == 399) x.limpa(QStringLiteral("CODIGO_BANCO"));
        x.escreve(QStringLiteral("TIPO_CONTA"), QStringLiteral("1"));
        x.escreve(kFinalidade, QStringLiteral("1"));
    }
    return e;
}

// Unlike the other bank functions, this one may be called with an item outside the list; the
// general defaults are then written and the item rules skipped.
EscolhaModalidade escolheBrasil(int item, Execucao& x, const ContextoEscolha& c) {
    EscolhaModalidade e;
    e.visibilidade = true;
    // When the record belongs to another paying bank nothing is written, and only the visibility
    // flag is returned.
    if (x.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE")) != 1) return e;
    limpaInss(x);
    // Written before the item is looked at, so that the item rules below can replace
    // FINALIDADE_DOC; the order in the log makes the later value win.
    if (c.insercao) {
        x.escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
        x.escreve(kFinalidade, QStringLiteral("20"));
    }
    // The routine also runs at show, when the chooser may hold no item.
    if (item < 0 || item >= ItensModalidade(Escolhedor::Brasil).size()) return e;
    codigo(x, ItensModalidade(Escolhedor::Brasil)[item]);
    switch (item) {
    case 0:
        // A credit in a current account stays inside the bank, so the favoured bank is forced to
        // 1, whatever was there.
        x.escreve(kBancoFavorecido, 1);
        limpaContribuinte(x);
        break;
    case 1:
        // A cheque needs no account, so account and digit are emptied; the branch is left as it
        // is.
        esvaziaConta(x);
        limpaContribuinte(x);
        break;
    case 2: limpaContribuinte(x); break;
    case 3:
        // The salary card sets its purpose on editing as well, not just on a new record.
        x.escreve(kFinalidade, QStringLiteral("30"));
        limpaContribuinte(x);
        break;
    case 4:
        if (c.insercao) x.escreve(kFinalidade, QStringLiteral("20"));
        break;
    // An order at the recipient's disposal is not paid into an account, so bank, branch and
    // account are all cleared.
    case 5: limpaBancoEConta(x); break;
    default:  // the boletos and taxes
        if (c.insercao) {
            x.escreve(kFinalidade, QStringLiteral("98"));
            // Position 11 is "Tributo - DARF Simples", code "18"; the other taxes get no revenue
            // code here.
            if (item == 11) {
                x.escreve(QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106"));
                x.escreve(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"), 0);
            }
        }
    }
    return e;
}

// Positions refer to the Real list, where 5 to 14 run from "16" to "27" and include "20". General
// defaults come first, then the emptied columns, then the rules of the single item.
EscolhaModalidade escolheReal(int item, Execucao& x, const ContextoEscolha& c) {
    EscolhaModalidade e;
    e.visibilidade = true;
    limpaInss(x);
    if (c.insercao) {
        x.escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
        x.escreve(QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("2"));
        x.escreve(kFinalidade, QStringLiteral("20"));
    }
    codigo(x, ItensModalidade(Escolhedor::Real)[item]);
    // Must follow the insertion defaults: for these items the "F" just written to
    // TIPO_PESSOA_FAVORECIDO is emptied again.
    if (item >= 5 && item <= 14) {
        x.esvazia(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"));
        x.esvazia(QStringLiteral("TIPO_PESSOA_FAVORECIDO"));
    }
    switch (item) {
    case 0:
        // Positions 0 and 3 are paid by the bank itself, so the favoured bank becomes 356.
        x.escreve(kBancoFavorecido, 356);
        limpaContribuinte(x);
        break;
    case 1:
        esvaziaConta(x);
        limpaContribuinte(x);
        break;
    case 2: limpaContribuinte(x); break;
    case 3:
        x.escreve(kBancoFavorecido, 356);
        esvaziaConta(x);
        limpaContribuinte(x);
        break;
    case 4:
        // On a new record with PAGAMENTO_FGTS equal to 0 the purpose is "98". Any other value
        // gives "22", and so does an empty column, because it does not read as 0.
        if (c.insercao) x.escreve(kFinalidade, x.numero(QStringLiteral("PAGAMENTO_FGTS")) == 0 ? QStringLiteral("98") : QStringLiteral("22"));
        break;
    case 5: case 6: case 9: case 10: case 11: case 12:
        if (c.insercao) x.escreve(kFinalidade, QStringLiteral("22"));
        break;
    case 7:
        if (c.insercao) {
            x.escreve(kFinalidade, QStringLiteral("22"));
            x.escreve(QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106"));
            x.escreve(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"), 0);
        }
        break;
    // From here to position 16 the purpose is written on editing too, with no test for a new
    // record.
    case 13: x.escreve(kFinalidade, QStringLiteral("22")); break;
    case 14:
        x.escreve(kFinalidade, QStringLiteral("22"));
        x.escreve(QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("5"));
        break;
    case 15: x.escreve(kFinalidade, QStringLiteral("98")); break;
    case 16:
        x.escreve(kFinalidade, QStringLiteral("98"));
        limpaContribuinte(x);
        break;
    case 17: case 18: limpaContribuinte(x); break;
    }
    return e;
}

// In this list the taxes are the last three positions, 6 to 8, with codes "05" to "07"; the same
// codes mean credits at other banks.
EscolhaModalidade escolheUnibanco(int item, Execucao& x, const ContextoEscolha& c) {
    EscolhaModalidade e;
    e.visibilidade = true;
    limpaInss(x);
    if (c.insercao) {
        x.escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
        x.escreve(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("5"));
    }
    codigo(x, ItensModalidade(Escolhedor::Unibanco)[item]);
    // Positions 0 to 5 are credits and boletos, which have no taxpayer; the taxes below set one
    // instead.
    if (item <= 5) limpaContribuinte(x);
    switch (item) {
    case 0:
        if (c.insercao) x.escreve(kFinalidade, QStringLiteral("2"));
        break;
    case 1:
        if (c.insercao) {
            x.escreve(kFinalidade, QStringLiteral("2"));
            x.escreve(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("5"));
        }
        // The three items paid inside the bank force the favoured bank to 409, which is what
        // ChecaValoresEContas later demands for "02", "03" and "04".
        x.escreve(kBancoFavorecido, 409);
        break;
    case 2:
        // Empties the purpose even on editing, so one left over from a previous choice does not
        // remain.
        x.esvazia(kFinalidade);
        x.escreve(kBancoFavorecido, 409);
        break;
    case 3:
        x.escreve(kBancoFavorecido, 409);
        if (c.insercao) x.escreve(kFinalidade, QStringLiteral("7"));
        break;
    case 5: x.escreve(kFinalidade, QStringLiteral("9")); break;
    case 6: case 7: case 8:
        x.escreve(QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("1"));
        x.escreve(kFinalidade, QStringLiteral("6"));
        // The revenue code "6106" belongs to DARF Simples, position 6, and is offered just for a
        // new record.
        if (item == 6 && c.insercao) x.escreve(QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106"));
        break;
    }
    return e;
}

// Purpose and clearing house are cleared for each of this bank's items, on editing as well as on
// insertion.
EscolhaModalidade escolheCitibank(int item, Execucao& x, const ContextoEscolha& c) {
    EscolhaModalidade e;
    e.visibilidade = true;
    limpaInss(x);
    x.limpa(kFinalidade);
    x.limpa(QStringLiteral("CODIGO_COMPENSACAO"));
    if (c.insercao) x.escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
    codigo(x, ItensModalidade(Escolhedor::Citibank)[item]);
    // Position 2 is the administrative cheque, "073", the one item that keeps a branch;
    // gruposCitibank shows the branch panel for the same code.
    if (item != 2) x.limpa(QStringLiteral("CODIGO_FILIAL"));
    return e;
}

// Defaults, then the code, then what the item takes away. The two PIX items at the end of the list
// also name their page.
EscolhaModalidade escolheItau(int item, Execucao& x, const ContextoEscolha& c) {
    EscolhaModalidade e;
    e.visibilidade = true;
    if (c.insercao) {
        x.escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
        x.escreve(QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("2"));
        x.escreve(kFinalidade, QStringLiteral("20"));
    }
    codigo(x, ItensModalidade(Escolhedor::Itau)[item]);
    // Positions 1 and 6, cheque and payment order, have no account to credit; gruposItau disables
    // the account fields for the same two codes, "02" and "10".
    if (item == 1 || item == 6) limpaConta(x);
    if (item == 21) {
        // PIX by key: the supplier's key and type fill the gaps. The key identifies the recipient,
        // so bank and account are cleared, and so is any QR code.
        padroesPixFornecedor(x, c);
        e.pagina = QStringLiteral("tbPIX");
        limpaBancoEConta(x);
        x.limpa(QStringLiteral("PIX_QRCODE"));
        x.escreve(kFinalidade, QStringLiteral("20"));
    }
    if (item == 22) {
        // PIX by QR code is the mirror case: key and key type are cleared, and PIX_QRCODE is left
        // for the user to fill.
        e.pagina = QStringLiteral("tbPIX");
        limpaBancoEConta(x);
        x.limpa(QStringLiteral("TIPO_CHAVE"));
        x.limpa(QStringLiteral("CHAVE_PIX"));
        x.escreve(kFinalidade, QStringLiteral("20"));
    }
    // Reads the code that was written a few lines above, not the one the record came with. The
    // INSS parameter survives only under "16", DARF Normal.
    if (x[kModalidade] != QLatin1String("16")) limpaInss(x);
    return e;
}

// Besides the writes, this function can return a notice. A notice is not a refusal: the writes
// made for the item are returned along with it.
EscolhaModalidade escolheSantander(int item, Execucao& x, const ContextoEscolha& c) {
    EscolhaModalidade e;
    e.visibilidade = true;
    limpaInss(x);
    // Asks the editor to read the favoured bank again for any item but the first, which settles
    // the bank by itself below.
    e.releBancoFavorecido = x.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE")) == 33 && item != 0;
    if (c.insercao) x.escreve(kFinalidade, QStringLiteral("20"));
    codigo(x, ItensModalidade(Escolhedor::Santander)[item]);
    if (item == 0) {
        x.escreve(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("000"));
        // The favoured bank is a number here; its three-digit text is what the bank's
        // own code reads.
        const int banco = x.numero(kBancoFavorecido);
        // Pads to three digits, so 7 becomes "007" and 33 becomes "033"; an empty column gives an
        // empty text, which also differs from "033".
        const QString bancoTexto = banco == INT_MIN ? QString() : QString::number(banco).rightJustified(3, u'0');
        // A current-account credit needs an account at this bank. If the favoured bank is another
        // one or missing, the user is told and the column is set to 33.
        if (bancoTexto != QLatin1String("033")) {
            e.aviso = QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!");
            e.tituloAviso = QStringLiteral(".:: Somente Transferência Bancária ::.");
            e.tipoAviso = TipoDialogo::Informacao;
            x.escreve(kBancoFavorecido, 33);
        }
    }
    // The first two items choose the clearing house by themselves: "000" within the bank, "700"
    // for transfers to other banks.
    if (item == 1) x.escreve(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("700"));
    if (item == 3) limpaConta(x);
    // Positions 0, 1, 2, 3 and 8 are the ones that can carry the note, codes "01", "03", "05",
    // "10" and "20". They are the codes for which gruposSantander shows the observation panel, so
    // both lists should change together.
    if (item != 0 && item != 1 && item != 2 && item != 3 && item != 8 && !c.observacaoPagfor.trimmed().isEmpty()) {
        e.aviso = QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.\r\n"
                                 "Por Favor verificar.");
        e.tipoAviso = TipoDialogo::Aviso;
    }
    return e;
}

// Here the list is sorted by text, so the positions look unordered: 2 is the cheque "02", 17 is
// the PIX QR code "47" and 18 is the PIX transfer "45", the reverse of Itaú's order.
EscolhaModalidade escolheBradescoCnab240(int item, Execucao& x, const ContextoEscolha& c) {
    EscolhaModalidade e;
    e.visibilidade = true;
    if (c.insercao) {
        x.escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
        x.escreve(QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("2"));
        x.escreve(kFinalidade, QStringLiteral("01"));
    }
    codigo(x, ItensModalidade(Escolhedor::BradescoCnab240)[item]);
    // Of the items without an account, only the cheque at position 2 clears the columns here.
    if (item == 2) limpaConta(x);
    // QR code payment: bank, account and key give way, since the QR code carries the destination.
    if (item == 17) {
        e.pagina = QStringLiteral("TabPix");
        limpaBancoEConta(x);
        x.limpa(QStringLiteral("TIPO_CHAVE"));
        x.limpa(QStringLiteral("CHAVE_PIX"));
    }
    if (item == 18) {
        // The supplier's key is filled in first; what follows clears the bank, account and QR code
        // but leaves the key alone.
        padroesPixFornecedor(x, c);
        e.pagina = QStringLiteral("TabPix");
        limpaBancoEConta(x);
        x.limpa(QStringLiteral("PIX_QRCODE"));
    }
    // Same rule as for Itaú: it tests the code written above and keeps the INSS parameter for "16"
    // alone.
    if (x[kModalidade] != QLatin1String("16")) limpaInss(x);
    return e;
}

}  // namespace

const QStringList& ColunasModalidade() {
    // The literals are glued together by the compiler, so each piece ends in a blank to keep two
    // names from merging. SkipEmptyParts drops the empty part after the last blank. MontaGrade
    // ignores layout names that are not in this list.
    static const QStringList colunas = QStringLiteral(
        "ID_TITULO_PAGAR_MODALIDADE SEQUENCIAL_TITULO_PAGAR VALOR MODALIDADE_PAGAMENTO "
        "RAZAO_SOCIAL_FAVORECIDO TIPO_PESSOA_FAVORECIDO CNPJ_CPF_FAVORECIDO CODIGO_BANCO_FORNECEDOR "
        "CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR CONTA_CORRENTE_FORNECEDOR "
        "DIGITO_CONTA_FORNECEDOR TIPO_DOCUMENTO CAMPO_LIVRE FINALIDADE_DOC TIPO_CONTA INSTRUCAO CARTEIRA "
        "VALOR_DOCUMENTO FATOR_VENCIMENTO CODIGO_BANCO CODIGO_EMPRESA_LOCAL DIGITO_CODIGO_BARRA NOSSO_NUMERO "
        "HORA_CONSULTA_SALDO CODIGO_BANCO_MODALIDADE CODIGO_COMPENSACAO ID_PARAMETRO_PAGAMENTO_INSS "
        "DESCRICAO_MODALIDADE TIPO_CONTRIBUINTE ID_CONTRIBUINTE NOME_CONTRIBUINTE CODIGO_RECEITA_TRIBUTO "
        "NUMERO_REFERENCIA_TRIBUTO CODIGO_DIVIDA_ATIVA INSCRICAO_ESTADUAL NUMERO_PARCELA_NOTIFICACAO "
        "EXERCICIO RENAVAM UNIDADE_FEDERATIVA CODIGO_MUNICIPIO PLACA VALOR_RECEITA_BRUTA_ACUMULADA "
        "PAGAMENTO_FGTS ID_FGTS NUMERO_LACRE_CONECT_SOCIAL DIGITO_LACRE_CONECT_SOCIAL CODIGO_FILIAL "
        "LINHA_DIGITAVEL_BOLETO VALOR_HONORARIO CODIGO_INDICE CODIGO_BARRA_BOLETO VALOR_OUTRAS_ENTIDADES "
        "ID_TIPO_CODBAR NOVO_RENAVAM CODIGO_RASTREAMENTO RECONHECIMENTO_DIVIDA CODIGO_MOTIVO_ALEGACAO MOEDA "
        "DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO RAZAO_SOCIAL_PAGADOR TIPO_PESSOA_PAGADOR "
        "CNPJ_CPF_PAGADOR RAZAO_SOCIAL_SACADOR TIPO_PESSOA_SACADOR CNPJ_CPF_SACADOR TIPO_CHAVE CHAVE_PIX "
        "PIX_QRCODE INDICATIVO_FORMA_PAGAMENTO COMP_TIPO_SERVICO FINALIDADE_TED ")
                                           .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return colunas;
}

// A plain text search, so "05" is found in "01, 05, 10". The comma and blank between codes keep a
// two-digit code from matching across two neighbours; a list written without them would break
// that.
bool CodigoNaLista(const QString& codigo, const QString& lista) { return lista.contains(codigo); }

// The order of the lists is part of the rules, because the per-bank functions compare positions.
// Inserting or moving an item means checking the matching function. The lists are static, so the
// returned reference stays valid.
const QList<ItemModalidade>& ItensModalidade(Escolhedor escolhedor) {
    static const QList<ItemModalidade> pagfor = itens({
        {"Crédito Conta Corrente", "01"},
        {"Cheque OP - Ordem Pagamento", "02"},
        {"DOC - Documento Ordem de Crédito", "03"},
        {"Crédito Conta Corrente Real Time", "05"},
        {"TED CIP", "07"},
        {"TED STR", "08"},
        {"Título de Terceiro (Boleto Bancário)", "31"},
        {"Rastreamento de Titulo (DDA)", "30"},
    });
    // The last entry is blank on purpose, and escolheHsbc returns early for its position.
    static const QList<ItemModalidade> hsbc = itens({
        {"Crédito Conta Corrente", "01"},
        {"Crédito Administrativo", "02"},
        {"DOC - Documento de Crédito", "03"},
        {"Crédito em Conta Poupança", "05"},
        {"Emissão de Cheque Salário", "07"},
        {"Arrecadação de Tributos Federais", "34"},
        {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
        {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
        {"", ""},
    });
    static const QList<ItemModalidade> brasil = itens({
        {"Crédito em Conta Corrente", "01"},
        {"Crédito Administrativo", "02"},
        {"DOC/TED - Documento de Crédito", "03"},
        {"Cartão Salário", "04"},
        {"Crédito em Conta Poupança", "05"},
        {"OP à disposição", "10"},
        {"Liquidação de Títulos do próprio Banco", "30"},
        {"Pagamento de Títulos de outros Bancos", "31"},
        {"Pagamento de Contas e Tributos com Código de Barras", "11"},
        {"Tributo - DARF Normal", "16"},
        {"Tributo - GPS (Guia da Previdência Social)", "17"},
        {"Tributo - DARF Simples", "18"},
        {"Tributo - DARJ", "21"},
        {"Tributo - GARE-SP ICMS", "22"},
        {"Tributo - GARE-SP DR", "23"},
        {"Tributo - GARE-SP ITCMD", "24"},
    });
    static const QList<ItemModalidade> real = itens({
        {"Crédito em Conta Corrente", "01"},
        {"Cheque Pagamento / Administrativo", "02"},
        {"DOC / TED", "03"},
        {"Recibo (OP à Disposição)", "10"},
        {"Pagamento de Contas e Tributos com Código de Barras", "11"},
        {"Tributo - DARF Normal", "16"},
        {"Tributo - GPS (Guia da Previdência Social)", "17"},
        {"Tributo - DARF Simples", "18"},
        {"Pagamento com Autenticação", "20"},
        {"Tributo - GARE SP ICMS", "22"},
        {"Tributo - GARE SP DR", "23"},
        {"Tributo - GARE SP ITCMD", "24"},
        {"Tributo - IPVA SP", "25"},
        {"Tributo - Licenciamento SP", "26"},
        {"Tributo - DPVAT SP", "27"},
        {"Liquidação de Títulos do Próprio Banco", "30"},
        {"Pagamento de Títulos de Outros Bancos", "31"},
        {"TED - Outra Titularidade", "41"},
        {"TED - Mesma Titularidade", "43"},
    });
    // Codes have a meaning only together with the bank: "05" is DARF Simples here and a savings
    // credit in the HSBC and Itaú lists.
    static const QList<ItemModalidade> unibanco = itens({
        {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
        {"Crédito em Conta Corrente do Unibanco", "02"},
        {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
        {"Ordem Pagamento/Cheque Administrativo", "04"},
        {"Liquidação de Títulos do Próprio Banco", "30"},
        {"Pagamento de Títulos de Outros Bancos", "31"},
        {"Tributo - DARF Simples", "05"},
        {"Tributo - DARF Normal", "06"},
        {"Tributo - GPS (Guia da Previdência Social)", "07"},
    });
    // The only list with three-digit codes, so comparisons for this bank need the full "071" form.
    static const QList<ItemModalidade> citibank = itens({
        {"DOC COMPE", "071"},
        {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
        {"Cheque administrativo", "073"},
        {"Pagamento de título bancário (Ficha de Compensação)", "081"},
        {"TED (novo)", "083"},
    });
    static const QList<ItemModalidade> itau = itens({
        {"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
        {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
        {"DOC \"C\"", "03"},
        {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
        {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
        {"DOC \"D\"", "07"},
        {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
        {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
        {"DARF NORMAL", "16"},
        {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
        {"DARF SIMPLES", "18"},
        {"IPTU", "19"},
        {"GARE - SP ICMS", "22"},
        {"IPVA", "25"},
        {"DPVAT", "27"},
        {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
        {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
        {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
        {"TED - OUTRO TITULAR", "41"},
        {"TED - MESMO TITULAR", "43"},
        {"CARTÃO SALÁRIO", "60"},
        {"PIX TRANSFERÊNCIA", "45"},
        {"PIX QR-CODE", "47"},
    });
    static const QList<ItemModalidade> santander = itens({
        {"Crédito em Conta Corrente", "01"},
        {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
        {"Crédito em Conta Poupança", "05"},
        {"Ordem de Pagamento/Recibo", "10"},
        {"Pagamento de Contas e Tributos com Código de Barras", "11"},
        {"Tributo - DARF Normal", "16"},
        {"Tributo - GPS (Guia da Previdência Social)", "17"},
        {"Tributo - DARF Simples", "18"},
        {"Caixa \"Autenticação\"", "20"},
        {"Tributo - GARE SP ICMS", "22"},
        {"Tributo - GARE SP DR", "23"},
        {"Tributo - GARE SP ITCMD", "24"},
        {"Tributo - IPVA SP, RS e MG", "25"},
        {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
        {"Tributo - DPVAT SP, RS e MG", "27"},
        {"Liquidação de Títulos do Próprio Banco", "30"},
        {"Liquidação de Títulos outros Bancos", "31"},
        {"Ordem de Crédito por Teleprocessamento - OCT", "35"},
    });
    // Sorted as the list shows it; the texts keep the tab (and blank) they are stored with.
    static const QList<ItemModalidade> bradesco = itens({
        {"Cadastro de favorecidos \t", "99"},
        {"Cartão Salário\t", "04"},
        {"Cheque Pagamento / Administrativo\t", "02"},
        {"Crédito em Conta Corrente\t", "01"},
        {"Crédito em Conta Poupança\t", "05"},
        {"Débito em Conta Corrente\t", "50"},
        {"Depósito Judicial em Conta Corrente\t", "71"},
        {"Depósito Judicial em Poupança\t", "72"},
        {"DOC/TED\t", "03"},
        {"Extrato de Conta Corrente\t", "40"},
        {"Extrato de Conta Investimento\t", "73"},
        {"Extrato para Gestão de Caixa\t", "70"},
        {"Liquidação de Títulos do Próprio Banco", "30"},
        {"OP à Disposição\t", "10"},
        {"Pagamento com Autenticação\t", "20"},
        {"Pagamento de Contas e Tributos com Código de Barras\t", "11"},
        {"Pagamento de Títulos de Outros Bancos", "31"},
        {"Pix QR-CODE", "47"},
        {"Pix Transferência", "45"},
        {"TED - Mesma Titularidade \t", "43"},
        {"TED - Outra Titularidade \t", "41"},
        {"TED para Transferência de Conta Investimento\t", "44"},
        {"Tributo - DARF Normal\t", "16"},
        {"Tributo - DARF Simples\t", "18"},
        {"Tributo - DARJ\t", "21"},
        {"Tributo - DPVAT\t", "27"},
        {"Tributo - GARE-SP DR\t", "23"},
        {"Tributo - GARE-SP ICMS\t", "22"},
        {"Tributo - GARE-SP ITCMD\t", "24"},
        {"Tributo - GPS (Guia da Previdência Social)\t", "17"},
        {"Tributo - IPTU - Prefeituras\t", "19"},
        {"Tributo - IPVA\t", "25"},
        {"Tributo - Licenciamento\t", "26"},
    });
    switch (escolhedor) {
    case Escolhedor::Pagfor: return pagfor;
    case Escolhedor::HSBC: return hsbc;
    case Escolhedor::Brasil: return brasil;
    case Escolhedor::Real: return real;
    case Escolhedor::Unibanco: return unibanco;
    case Escolhedor::Citibank: return citibank;
    case Escolhedor::Itau: return itau;
    case Escolhedor::Santander: return santander;
    case Escolhedor::BradescoCnab240: return bradesco;
    }
    // For a value outside the enumeration; each named chooser returns above.
    return pagfor;
}

EscolhaModalidade EscolheModalidade(Escolhedor escolhedor, int item, const RegistroModalidade& registro,
                                    const ContextoEscolha& contexto) {
    // Guards the per-bank functions, which index their lists without checking. The Brasil chooser
    // is let through because its function tests the position itself and has defaults to write even
    // without an item.
    if ((item < 0 || item >= ItensModalidade(escolhedor).size()) && escolhedor != Escolhedor::Brasil) {
        EscolhaModalidade nada;
        // With no item chosen nothing is written, yet the tabs other than Pagfor and HSBC still
        // have their visibility refreshed.
        nada.visibilidade = escolhedor != Escolhedor::Pagfor && escolhedor != Escolhedor::HSBC;
        return nada;
    }
    Execucao x(registro);
    EscolhaModalidade e;
    switch (escolhedor) {
    case Escolhedor::Pagfor: e = escolhePagfor(item, x, contexto); break;
    case Escolhedor::HSBC: e = escolheHsbc(item, x, contexto); break;
    case Escolhedor::Brasil: e = escolheBrasil(item, x, contexto); break;
    case Escolhedor::Real: e = escolheReal(item, x, contexto); break;
    case Escolhedor::Unibanco: e = escolheUnibanco(item, x, contexto); break;
    case Escolhedor::Citibank: e = escolheCitibank(item, x, contexto); break;
    case Escolhedor::Itau: e = escolheItau(item, x, contexto); break;
    case Escolhedor::Santander: e = escolheSantander(item, x, contexto); break;
    case Escolhedor::BradescoCnab240: e = escolheBradescoCnab240(item, x, contexto); break;
    }
    // The per-bank functions leave escritas alone; the log is copied here once they are done, so a
    // new function needs only to write through x.
    e.escritas = x.escritas;
    return e;
}

// Field visibility ----------------------------------------------------------------

namespace {

// Compares whole codes, unlike CodigoNaLista: "07" does not match "071", and an empty code matches
// nothing in the lists used here.
bool codigoEm(const QString& codigo, std::initializer_list<const char*> lista) {
    for (const char* c : lista)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

// Year captions by date format. Some tabs show the format in quotes and others do not, hence the
// two pairs.
const char* const kDdmmaaaa = "Exercício (DDMMAAAA)";
const char* const kMmaaaa = "Exercício (MMAAAA)";
const char* const kDdmmaaaaAspas = "Exercício (\"DDMMAAAA\")";
const char* const kMmaaaaAspas = "Exercício (\"MMAAAA\")";

// Starts a result for a code that has a page. Calling it marks the code as known, so the caller
// need not set that flag.
PaginaModalidade pagina(const QString& nome, const char* legenda = "", bool grade = false) {
    PaginaModalidade p;
    p.conhecido = true;
    p.pagina = nome;
    p.legendaExercicio = QString::fromUtf8(legenda);
    p.grade = grade;
    return p;
}

}  // namespace

// Looks up the page for a stored code, so it compares codes and not list positions. Most branches
// return at once; a code that matches nothing leaves the switch and gives a default result, which
// never had its known flag set.
PaginaModalidade PaginaDaModalidade(int banco, const QString& leiautePagfor, const QString& c, bool fgts) {
    const QString finalidade = QStringLiteral("FINALIDADE_DOC");
    switch (banco) {
    case 1: {
        if (codigoEm(c, {"01", "02", "03", "04", "05", "10"})) return pagina(QStringLiteral("TabCreditoCCBB"));
        if (c == QLatin1String("11")) {
            PaginaModalidade p = pagina(QStringLiteral("TabDupBancariaBB"), "", true);
            // A bill with FGTS also opens the tax page and leaves the purpose as it is; without
            // FGTS the purpose is set to "98".
            if (fgts)
                p.tambem << QStringLiteral("TabTributoBB");
            else
                p.escritas << Escrita{finalidade, QStringLiteral("98")};
            return p;
        }
        if (c == QLatin1String("16")) return pagina(QStringLiteral("TabTributoBB"), kDdmmaaaa);
        if (codigoEm(c, {"17", "18", "22", "23", "24"})) return pagina(QStringLiteral("TabTributoBB"), kMmaaaa);
        if (c == QLatin1String("21")) return pagina(QStringLiteral("TabTributoBB"), "Exercício (MMAAAA) / N° Parcela");
        if (codigoEm(c, {"30", "31"})) return pagina(QStringLiteral("TabDupBancariaBB"), "", true);
        break;
    }
    case 33: {
        if (codigoEm(c, {"01", "03", "05", "10", "20", "35"})) return pagina(QStringLiteral("TabCreditoCCSantander"));
        if (c == QLatin1String("11")) {
            PaginaModalidade p = pagina(QStringLiteral("TabContasTributosComCodigoBarrasSantander"), "", true);
            // For this bank the purpose is written for every "11", as the FGTS flag plays no part
            // here.
            p.escritas << Escrita{finalidade, QStringLiteral("98")};
            return p;
        }
        if (codigoEm(c, {"16", "18"})) return pagina(QStringLiteral("TabTributoSantander"), kDdmmaaaaAspas);
        if (codigoEm(c, {"17", "22", "23", "24"})) return pagina(QStringLiteral("TabTributoSantander"), kMmaaaaAspas);
        if (codigoEm(c, {"25", "26", "27"})) return pagina(QStringLiteral("TabIpvaSantander"));
        if (codigoEm(c, {"30", "31"})) return pagina(QStringLiteral("TabDupBancariaSantander"), "", true);
        break;
    }
    case 341: {
        if (codigoEm(c, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"})) return pagina(QStringLiteral("TabCreditoCCItau"));
        if (codigoEm(c, {"13", "19", "28", "30", "31"})) return pagina(QStringLiteral("TabDupBancariaItau"), "", true);
        // The lists tested below do not overlap, so at most one of them fills p; it is kept in a
        // variable because two more steps depend on whether a page was found.
        PaginaModalidade p;
        if (codigoEm(c, {"16", "18"})) p = pagina(QStringLiteral("TabTributoItau"), kDdmmaaaa);
        if (codigoEm(c, {"17", "22"})) p = pagina(QStringLiteral("TabTributoItau"), kMmaaaa);
        if (codigoEm(c, {"25", "27"})) p = pagina(QStringLiteral("TabIpvaItau"));
        if (codigoEm(c, {"45", "47"})) {
            p = pagina(QStringLiteral("tbPIX"));
            p.escritas << Escrita{finalidade, QStringLiteral("20")};
        }
        // The tax, vehicle and PIX pages leave the credit page's tab as it was.
        if (p.conhecido) p.mantidas << QStringLiteral("TabCreditoCCItau");
        // These two codes are known but have no page. The flag is set after the line above on
        // purpose: set earlier, it would also add the credit tab to the kept ones.
        if (codigoEm(c, {"21", "29"})) p.conhecido = true;
        return p;
    }
    case 356: {
        if (codigoEm(c, {"01", "02", "03", "10", "20", "41", "43"})) return pagina(QStringLiteral("TabCreditoCCReal"));
        if (c == QLatin1String("11")) {
            PaginaModalidade p = pagina(QStringLiteral("TabDupBancariaReal"), "", true);
            if (fgts)
                p.tambem << QStringLiteral("TabTributoReal");
            else
                p.escritas << Escrita{finalidade, QStringLiteral("98")};
            return p;
        }
        if (codigoEm(c, {"16", "18"})) return pagina(QStringLiteral("TabTributoReal"), kDdmmaaaaAspas);
        if (codigoEm(c, {"17", "22", "23", "24"})) return pagina(QStringLiteral("TabTributoReal"), kMmaaaaAspas);
        if (c == QLatin1String("19")) return pagina(QStringLiteral("TabTributoReal"));
        if (codigoEm(c, {"25", "26", "27"})) return pagina(QStringLiteral("TabIpvaReal"));
        if (codigoEm(c, {"30", "31"})) return pagina(QStringLiteral("TabDupBancariaReal"), "", true);
        break;
    }
    case 409: {
        if (codigoEm(c, {"01", "02", "03", "04"})) return pagina(QStringLiteral("TabCreditoCCUnb"));
        if (codigoEm(c, {"05", "06"})) return pagina(QStringLiteral("TabTributoUnb"), "Exercício (AAAAMMDD)");
        if (c == QLatin1String("07")) return pagina(QStringLiteral("TabTributoUnb"), "Exercício (AAAAMM)");
        if (codigoEm(c, {"30", "31"})) return pagina(QStringLiteral("TabDupBancariaUnb"), "", true);
        break;
    }
    case 745: {
        if (codigoEm(c, {"071", "072", "073", "083"})) return pagina(QStringLiteral("TabCreditoCCCtb"));
        if (c == QLatin1String("081")) return pagina(QStringLiteral("TabDupBancariaCtb"), "", true);
        break;
    }
    case 237: {
        // Bank 237 has two unrelated sets of pages, so the layout must be settled before any code
        // is compared: "05" is real-time credit in one and savings in the other.
        if (leiautePagfor != QLatin1String("CNAB 240")) {
            // The Pagfor pages follow the chooser's table; "31" shows its page without
            // making it the active one.
            if (c == QLatin1String("31")) {
                PaginaModalidade p = pagina(QStringLiteral("TabSheet_terceiro"));
                p.tambem << QStringLiteral("TabSheet_terceiro");
                // The name was needed to build the result, but it is cleared so that the page is
                // listed in tambem alone.
                p.pagina.clear();
                return p;
            }
            const auto& itens = ItensModalidade(Escolhedor::Pagfor);
            for (int i = 0; i < itens.size(); ++i) {
                if (itens[i].codigo != c) continue;
                // Runs the chooser's rule on an empty record just to learn the page name; its
                // writes are thrown away. This keeps the page of each code defined in one place,
                // escolhePagfor.
                EscolhaModalidade e = EscolheModalidade(Escolhedor::Pagfor, i, {}, {});
                PaginaModalidade p = pagina(e.pagina);
                p.legendaExercicio.clear();
                return p;
            }
            break;
        }
        if (codigoEm(c, {"01", "02", "03", "04", "05", "10", "41", "43"})) return pagina(QStringLiteral("TabCreditoCCBradesco"));
        if (c == QLatin1String("11")) return pagina(QStringLiteral("TabContasTributosComCodigoBarras"));
        if (codigoEm(c, {"19", "30", "31"})) return pagina(QStringLiteral("TabDupBancariaBradesco"), "", true);
        if (codigoEm(c, {"16", "18"})) return pagina(QStringLiteral("TabTributoBradesco"), kDdmmaaaa);
        if (codigoEm(c, {"17", "22"})) return pagina(QStringLiteral("TabTributoBradesco"), kMmaaaa);
        if (codigoEm(c, {"25", "27"})) return pagina(QStringLiteral("TabIpvaBradeco"));
        if (codigoEm(c, {"45", "47"})) {
            PaginaModalidade p = pagina(QStringLiteral("TabPix"));
            // The PIX page sets its purpose when shown; for this bank it is "01", where Itaú uses
            // "20".
            p.escritas << Escrita{finalidade, QStringLiteral("01")};
            return p;
        }
        if (codigoEm(c, {"06", "13", "21", "28"})) {
            // Known codes that have no page of their own in this layout.
            PaginaModalidade p;
            p.conhecido = true;
            return p;
        }
        break;
    }
    default: break;
    }
    return {};
}

// Field groups of a bank tab ---------------------------------------------------------

namespace {

// Collects the visible, enabled and item states of one bank's tab. Calls are applied in order and
// a later one overrides an earlier one for the same control, so general settings come first and
// exceptions after them.
class MontaGrupos {
public:
    // The list names the bank's tax groups, which tributo() hides before it shows the wanted ones.
    // A tax group missing from it would stay visible when the user moves from one tax to another.
    MontaGrupos(int banco, QString sufixo, std::initializer_list<const char*> tributos) : banco_(banco), sufixo_(std::move(sufixo)) {
        for (const char* t : tributos) tributos_ << QString::fromLatin1(t);
    }
    // The result being built; the group functions also write to it directly for single entries.
    GruposModalidade r;

    // A group's panel: "pnl" + group + the bank's suffix, but for the few that the
    // form names otherwise; a name starting with "!" is a control's own name.
    QString nome(const QString& grupo) const {
        // "Favorecido" with suffix "BB" becomes "pnlFavorecidoBB", while "!ckPagFGTSBB" becomes
        // "ckPagFGTSBB", with no prefix or suffix added.
        if (grupo.startsWith(QLatin1Char('!'))) return grupo.mid(1);
        // Panels whose name has no bank suffix. The first two depend on the bank, because other
        // tabs use the same group name with a suffix.
        if (banco_ == 356 && grupo == QLatin1String("DataExercicio")) return QStringLiteral("pnlDataExercicio");
        if (banco_ == 341 && grupo == QLatin1String("CodigoPagamento")) return QStringLiteral("pnlCodigoPagamento");
        if (grupo == QLatin1String("TipoDocumentoTribUnb") || grupo == QLatin1String("FilialCCCtb") ||
            grupo == QLatin1String("PagadorItau"))
            return QStringLiteral("pnl") + grupo;
        return QStringLiteral("pnl") + grupo + sufixo_;
    }
    void mostra(std::initializer_list<const char*> grupos, bool visivel = true) {
        // Records a state for the named groups only; a group that is not mentioned has no entry in
        // the result.
        for (const char* g : grupos) r.visiveis[nome(QString::fromLatin1(g))] = visivel;
    }
    void oculta(std::initializer_list<const char*> grupos) { mostra(grupos, false); }
    // A tax page: the groups shown, every other tax group of the bank hidden.
    void tributo(std::initializer_list<const char*> grupos) {
        // Hides first and shows afterwards. In the opposite order the wanted groups would be
        // hidden again, as they are usually in the tax list too.
        for (const QString& t : tributos_) r.visiveis[nome(t)] = false;
        mostra(grupos);
    }
    void habilita(std::initializer_list<const char*> controles, bool sim = true) {
        for (const char* c : controles) r.habilitados[QString::fromLatin1(c)] = sim;
    }
    // The items of a radio group that accept a choice: those listed among `tocados`.
    void itens(const char* grupo, std::initializer_list<const char*> tocados, std::initializer_list<const char*> habilitados) {
        // Every touched item is switched off before the allowed ones are switched on, so a second
        // call for the same group replaces the first instead of adding to it.
        QMap<QString, bool>& m = r.itens[QString::fromLatin1(grupo)];
        for (const char* t : tocados) m[QString::fromLatin1(t)] = false;
        for (const char* h : habilitados) m[QString::fromLatin1(h)] = true;
    }

private:
    int banco_;
    QString sufixo_;
    QStringList tributos_;
};

// Tax groups common to the Brasil, Santander and Real tabs. A macro is used so that the names can
// be placed inside an initializer list; both macros are removed after the last group function.
#define TRIBUTOS_COMUNS                                                                                                            \
    "Favorecido", "DadosFavorecido", "FGTS", "DataExercicio", "ParcelaTributo", "ReceitaTributo", "ValorOutrasEntidades", "IeTributo", \
        "DividaAtivaTributo", "TipoServicoTributo"
// The Itaú and Bradesco set: no FGTS panel, but with fees, payment code and reference number.
#define TRIBUTOS_ITAU                                                                                                              \
    "Favorecido", "DadosFavorecido", "DataExercicio", "ParcelaTributo", "ReceitaTributo", "ValorOutrasEntidades", "IeTributo",      \
        "DividaAtivaTributo", "Honorario", "CodigoPagamento", "NumReferencia", "TipoServicoTributo"

GruposModalidade gruposBrasil(const QString& c, bool fgts) {
    MontaGrupos g(1, QStringLiteral("BB"), {TRIBUTOS_COMUNS});
    const char* const conta[] = {"dbeCodBancoForn", "dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"};
    // Enables the bank and account fields for any code before the exceptions below disable some,
    // so that a change from "10" to "01" opens them again.
    for (const char* e : conta) g.r.habilitados[QString::fromLatin1(e)] = true;
    if (codigoEm(c, {"01", "02", "03", "04", "05", "10"})) g.mostra({"Favorecido", "DadosFavorecido"});
    // Cheque and payment order take no account; for "10" the bank field is closed as well, in line
    // with escolheBrasil, which clears the bank for it.
    if (codigoEm(c, {"02", "10"})) g.habilita({"dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"}, false);
    if (c == QLatin1String("10")) g.habilita({"dbeCodBancoForn"}, false);
    if (c == QLatin1String("11")) {
        g.tributo({"Favorecido"});
        // Must come after tributo(), which hides the FGTS group along with the other taxes.
        g.mostra({"FGTS"}, fgts);
    }
    if (c == QLatin1String("16") || c == QLatin1String("17")) g.tributo({"DataExercicio", "ValorOutrasEntidades"});
    if (c == QLatin1String("18")) g.tributo({"DataExercicio", "ReceitaTributo", "ValorOutrasEntidades"});
    if (c == QLatin1String("21")) g.tributo({"DataExercicio", "IeTributo"});
    if (codigoEm(c, {"22", "23", "24"}))
        g.tributo({"DataExercicio", "ParcelaTributo", "ValorOutrasEntidades", "IeTributo", "DividaAtivaTributo"});
    if (codigoEm(c, {"30", "31"})) g.mostra({"Favorecido", "DadosFavorecido"});
    // This and the lines that follow run for any code, because they have to restore the state as
    // well as change it.
    g.mostra({"TipoServPag"}, c != QLatin1String("04"));
    g.mostra({"!ckPagFGTSBB"}, c == QLatin1String("11"));
    g.habilita({"rgTipoServicoDupBB"}, !codigoEm(c, {"30", "31"}));
    // Item "20" is switched off and then on again unless the code is "05", so it is closed for
    // savings alone.
    g.itens("rgTipoServicoBB", {"20"}, {});
    if (c != QLatin1String("05")) g.r.itens[QStringLiteral("rgTipoServicoBB")][QStringLiteral("20")] = true;
    return g.r;
}

// Shows the panels of a Santander code, then decides the caption and the fields that depend on a
// single code.
GruposModalidade gruposSantander(const QString& c) {
    MontaGrupos g(33, QStringLiteral("Santander"), {TRIBUTOS_COMUNS});
    if (codigoEm(c, {"01", "05", "10"})) {
        g.mostra({"Favorecido", "DadosFavorecido", "TipoServico"});
        g.oculta({"FGTS", "TipoConta", "CamaraCompensacao"});
    }
    if (c == QLatin1String("03")) {
        // Transfers to other banks are the one case that shows the account type and clearing house
        // panels.
        g.mostra({"Favorecido", "DadosFavorecido", "TipoConta", "CamaraCompensacao", "TipoServico"});
        g.oculta({"FGTS"});
    }
    if (codigoEm(c, {"20", "35"})) {
        g.mostra({"Favorecido", "DadosFavorecido", "TipoServico"});
        g.oculta({"TipoConta", "CamaraCompensacao"});
    }
    if (c == QLatin1String("11") || codigoEm(c, {"30", "31"})) g.mostra({"Favorecido", "DadosFavorecido"});
    if (c == QLatin1String("16") || c == QLatin1String("17")) {
        g.tributo({"DataExercicio", "ValorOutrasEntidades", "TipoServicoTributo"});
        // The reference number exists for DARF Normal only, so "17" shows the same panels with
        // these two controls disabled.
        g.habilita({"lblReferenciaTributoSantander", "dbeReferenciaTributoSantander"}, c == QLatin1String("16"));
    }
    if (c == QLatin1String("18")) g.tributo({"DataExercicio", "ReceitaTributo", "ValorOutrasEntidades", "TipoServicoTributo"});
    if (codigoEm(c, {"22", "23", "24"}))
        g.tributo({"DataExercicio", "ParcelaTributo", "IeTributo", "DividaAtivaTributo", "TipoServicoTributo"});
    if (codigoEm(c, {"25", "26", "27"})) g.oculta({"Favorecido", "DadosFavorecido"});
    // Picks the source of the page caption. A code in neither list leaves the caption setting at
    // its default.
    if (codigoEm(c, {"16", "17", "18", "22", "23", "24", "25", "26", "27"}))
        g.r.legenda = LegendaPagina::Tributo;
    else if (codigoEm(c, {"01", "03", "05", "10", "20", "35", "11", "30", "31"}))
        g.r.legenda = LegendaPagina::Escolhedor;
    // The codes that may carry a note; for the others escolheSantander gives a notice when the
    // title has one.
    g.mostra({"!pnlObservacao"}, codigoEm(c, {"01", "03", "05", "10", "20"}));
    // For "01" the favoured bank is fixed at 33 by escolheSantander, so neither the field nor its
    // search button is open.
    g.habilita({"dbeCodBancoFornSantander", "psqBancoSantander1"}, c != QLatin1String("01"));
    return g.r;
}

// Itaú and Bradesco CNAB 240 share their tax groups and the shape of their table.
GruposModalidade gruposItau(const QString& c) {
    MontaGrupos g(341, QStringLiteral("Itau"), {TRIBUTOS_ITAU});
    // Names the full set of service types once, so each call below lists only the allowed ones and
    // the rest are switched off.
    const auto servico = [&g](std::initializer_list<const char*> habilitados) {
        g.itens("rgTipoServicoItau", {"10", "15", "20", "22", "30", "40", "50", "60", "80"}, habilitados);
    };
    const auto boleto = [&g](std::initializer_list<const char*> habilitados) { g.itens("rgTipoServicoDupItau", {"20", "98", "22"}, habilitados); };
    // Start with no item allowed in either radio group; a code that sets nothing below keeps them
    // all closed.
    servico({});
    boleto({});
    // Shown again explicitly because a tax code chosen earlier hides these groups through
    // tributo().
    if (codigoEm(c, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60", "13", "19", "28", "30", "31"}))
        g.mostra({"Favorecido", "DadosFavorecido"});
    // The broadest set, for credits, DOC, TED, cheque and order. It has eight of the nine types:
    // "22" is left for taxes and the like.
    if (codigoEm(c, {"01", "03", "41", "02", "10"})) servico({"10", "15", "20", "30", "40", "50", "60", "80"});
    if (c == QLatin1String("05")) servico({"10", "20", "40", "80"});
    if (codigoEm(c, {"06", "07", "43"})) servico({"20", "80"});
    if (c == QLatin1String("60")) servico({"30"});
    if (codigoEm(c, {"13", "30", "31"})) {
        // The payer panel appears for boletos, "30" and "31", and is hidden for "13", which
        // otherwise shares their rules.
        g.mostra({"PagadorItau"}, c != QLatin1String("13"));
        servico({"20", "80"});
        boleto({"20", "98"});
    }
    if (codigoEm(c, {"19", "28"})) {
        g.oculta({"PagadorItau"});
        // IPTU and the bills with code "28" are treated like taxes in both groups, with "22" as
        // the single choice.
        servico({"22"});
        boleto({"22"});
    }
    if (c == QLatin1String("16"))
        g.tributo({"Favorecido", "DataExercicio", "ValorOutrasEntidades", "CodigoPagamento", "TipoServicoTributo", "NumReferencia"});
    if (c == QLatin1String("17")) g.tributo({"Favorecido", "DataExercicio", "ValorOutrasEntidades", "TipoServicoTributo"});
    if (c == QLatin1String("18"))
        g.tributo({"Favorecido", "DataExercicio", "ReceitaTributo", "ValorOutrasEntidades", "TipoServicoTributo"});
    if (c == QLatin1String("22"))
        g.tributo({"Favorecido", "DataExercicio", "ParcelaTributo", "IeTributo", "DividaAtivaTributo", "Honorario", "TipoServicoTributo"});
    if (codigoEm(c, {"25", "27"})) {
        // Vehicle taxes show the favoured party's name but not the document panel.
        g.mostra({"Favorecido"});
        g.oculta({"DadosFavorecido"});
    }
    // Runs after the panels are set and leaves one service type for the taxes, including "21" and
    // "29", which have no page.
    if (codigoEm(c, {"16", "17", "18", "22", "25", "27", "21", "29"})) servico({"22"});
    if (codigoEm(c, {"45", "47"})) {
        // Key and QR code exclude each other: "45" opens the key fields and closes the QR code,
        // "47" does the reverse. It matches what escolheItau clears.
        const bool chave = c == QLatin1String("45");
        g.habilita({"cxTipoChave", "memoChave"}, chave);
        g.habilita({"memoQRCode"}, !chave);
    }
    // Evaluated for every code, so the account fields open again after a cheque or payment order
    // closed them.
    const bool conta = !codigoEm(c, {"02", "10"});
    g.habilita({"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "lblAgFornItau", "lblDigAgFornItau",
                "lblContaFornItau", "lblDigContaFornItau"},
               conta);
    return g.r;
}

// Follows the same steps as the Itaú function, but the service types here are numbered "01" to
// "09", so the two sets cannot be swapped.
GruposModalidade gruposBradesco240(const QString& c) {
    MontaGrupos g(237, QStringLiteral("Bradesco"), {TRIBUTOS_ITAU});
    const auto servico = [&g](std::initializer_list<const char*> habilitados) {
        g.itens("rgTipoServicoBradesco", {"01", "02", "03", "04", "05", "06", "07", "08", "09"}, habilitados);
    };
    const auto boleto = [&g](std::initializer_list<const char*> habilitados) {
        g.itens("rgTipoServicoDupBradesco", {"20", "98", "22"}, habilitados);
    };
    servico({});
    boleto({});
    if (codigoEm(c, {"01", "02", "03", "04", "05", "10", "41", "43", "11", "19", "30", "31"})) g.mostra({"Favorecido", "DadosFavorecido"});
    // Eight of the nine types; "04" is missing because it is the one the taxes use below.
    if (codigoEm(c, {"01", "03", "41", "02", "10"})) servico({"01", "02", "03", "05", "06", "07", "08", "09"});
    if (c == QLatin1String("04")) servico({"05"});
    if (c == QLatin1String("05")) servico({"01", "03", "06", "09"});
    if (c == QLatin1String("43")) servico({"03", "09"});
    if (c == QLatin1String("06")) servico({"09"});
    // Codes such as "13" and "28" have no page in PaginaDaModalidade, yet their boleto service
    // choice is still set.
    if (c == QLatin1String("13")) boleto({"98"});
    if (c == QLatin1String("19")) {
        // IPTU is entered on the boleto page but paid as a tax, so it gets the tax choice in both
        // radio groups.
        servico({"04"});
        boleto({"22"});
    }
    if (c == QLatin1String("28")) boleto({"22"});
    if (codigoEm(c, {"30", "31"})) {
        // Boletos allow two service types and two purposes; "22" stays closed because it marks
        // taxes.
        servico({"03", "09"});
        boleto({"20", "98"});
    }
    if (c == QLatin1String("16"))
        g.tributo({"Favorecido", "DataExercicio", "ValorOutrasEntidades", "CodigoPagamento", "TipoServicoTributo", "NumReferencia"});
    if (c == QLatin1String("17")) g.tributo({"Favorecido", "DataExercicio", "ValorOutrasEntidades", "TipoServicoTributo"});
    if (c == QLatin1String("18"))
        g.tributo({"Favorecido", "DataExercicio", "ReceitaTributo", "ValorOutrasEntidades", "TipoServicoTributo"});
    if (c == QLatin1String("22"))
        g.tributo({"Favorecido", "DataExercicio", "ParcelaTributo", "IeTributo", "DividaAtivaTributo", "Honorario", "TipoServicoTributo"});
    if (codigoEm(c, {"25", "27"})) {
        g.mostra({"Favorecido"});
        g.oculta({"DadosFavorecido"});
    }
    if (codigoEm(c, {"16", "17", "18", "22", "21", "25", "27"})) servico({"04"});
    if (codigoEm(c, {"45", "47"})) {
        // As on the Itaú tab, one of the two inputs is open at a time, depending on the code.
        const bool chave = c == QLatin1String("45");
        g.habilita({"cxDBRG_tipo_chave_pix", "DBM_chave_pix"}, chave);
        g.habilita({"DBM_pix_qrcode"}, !chave);
    }
    // Cheque and order at disposal have no account; the labels are disabled with their fields.
    const bool conta = !codigoEm(c, {"02", "10"});
    g.habilita({"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco", "dbDigCcFornBradesco", "lblAgFornBradesco",
                "lblDigAgFornBradesco", "lblContaFornBradesco", "lblDigContaFornBradesco"},
               conta);
    return g.r;
}

GruposModalidade gruposReal(const QString& c, bool fgts) {
    MontaGrupos g(356, QStringLiteral("Real"), {TRIBUTOS_COMUNS});
    // Opens the bank and account fields first; the two lines for "01" and for "02" and "10" then
    // close what escolheReal has fixed or emptied.
    g.habilita({"dbeCodBancoFornReal", "psqBancoReal1", "dbCcFornReal", "dbDigCcFornReal"});
    if (codigoEm(c, {"01", "02", "03", "10", "20", "41", "43", "30", "31"})) g.mostra({"Favorecido", "DadosFavorecido"});
    if (codigoEm(c, {"01", "02", "03", "10"})) g.oculta({"DataExercicio", "FGTS"});
    // The favoured bank is set to 356 for this code, so the user may not change it.
    if (c == QLatin1String("01")) g.habilita({"dbeCodBancoFornReal", "psqBancoReal1"}, false);
    if (codigoEm(c, {"02", "10"})) g.habilita({"dbCcFornReal", "dbDigCcFornReal"}, false);
    if (c == QLatin1String("11")) {
        g.tributo({"Favorecido"});
        // Has to follow tributo(), which has just hidden this same panel.
        g.mostra({"FGTS"}, fgts);
    }
    if (c == QLatin1String("16") || c == QLatin1String("17")) {
        g.tributo({"DataExercicio", "ValorOutrasEntidades", "TipoServicoTributo"});
        // The reference stays open for "16" and is disabled for "17", which shares its panels.
        g.habilita({"lblReferenciaTributo", "dbeReferenciaTributo"}, c == QLatin1String("16"));
    }
    if (c == QLatin1String("18")) g.tributo({"DataExercicio", "ReceitaTributo", "ValorOutrasEntidades", "TipoServicoTributo"});
    if (c == QLatin1String("19")) g.tributo({"TipoServicoTributo"});
    if (codigoEm(c, {"22", "23", "24"}))
        g.tributo({"DataExercicio", "ParcelaTributo", "IeTributo", "DividaAtivaTributo", "TipoServicoTributo"});
    if (codigoEm(c, {"25", "26", "27"})) g.oculta({"Favorecido", "DadosFavorecido"});
    // DPVAT is the one code without an instalment panel; testing it for any code brings the panel
    // back afterwards.
    g.mostra({"ParcelaIpva"}, c != QLatin1String("27"));
    g.mostra({"!ckPagFGTSReal"}, c == QLatin1String("11"));
    g.habilita({"rgTipoServicoDupReal"}, !codigoEm(c, {"30", "31"}));
    return g.r;
}

GruposModalidade gruposUnibanco(const QString& c) {
    MontaGrupos g(409, QStringLiteral("Unb"),
                  {"DadosFavorecido", "FGTS", "ParcelaTributo", "ReceitaTributo", "IeTributo", "DividaAtivaTributo", "TipoDocumentoTribUnb",
                   "!psqCodPagGPSUnb"});
    const auto servico = [&g](std::initializer_list<const char*> habilitados) {
        g.itens("rgTipoServicoUnb", {"1", "2", "3", "4", "7", "8"}, habilitados);
    };
    servico({});
    if (codigoEm(c, {"01", "02", "03", "04", "30", "31"})) g.mostra({"Favorecido", "DadosFavorecido"});
    // Service types are offered for the two account credits and, with another pair, for the
    // payment order; the remaining codes leave the group closed.
    if (codigoEm(c, {"01", "02"})) servico({"1", "2", "3", "4"});
    if (c == QLatin1String("04")) servico({"7", "8"});
    if (c == QLatin1String("05")) g.tributo({"ReceitaTributo"});
    // An empty call shows nothing and simply hides the tax groups; the lines after it add what
    // "07" and the three taxes need.
    if (codigoEm(c, {"06", "07"})) g.tributo({});
    if (c == QLatin1String("07")) g.mostra({"TipoDocumentoTribUnb", "!psqCodPagGPSUnb"});
    if (codigoEm(c, {"05", "06", "07"})) {
        g.mostra({"Favorecido", "DataExercicio", "ValorOutrasEntidades", "TipoServicoTributo"});
        // DARF Simples has no reference number, so the field is open for "06" and "07" only.
        g.habilita({"lblReferenciaTributoUnb", "dbeReferenciaTributoUnb"}, c != QLatin1String("05"));
    }
    // Clearing item "8" is closed and opened again for "01" alone, the credit to other banks.
    g.itens("rgCamaraCompensacaoUnb", {"8"}, {});
    if (c == QLatin1String("01")) g.r.itens[QStringLiteral("rgCamaraCompensacaoUnb")][QStringLiteral("8")] = true;
    // Repeated for any code, since credits and boletos do not call tributo() and would otherwise
    // leave these two controls visible after a tax.
    g.mostra({"ReceitaTributo"}, c == QLatin1String("05"));
    g.mostra({"!psqCodPagGPSUnb"}, c == QLatin1String("07"));
    return g.r;
}

GruposModalidade gruposCitibank(const QString& c) {
    // This tab has no taxes, so the list is empty.
    MontaGrupos g(745, QStringLiteral("Ctb"), {});
    if (codigoEm(c, {"071", "072", "073", "083", "081"})) g.mostra({"Favorecido", "DadosFavorecido"});
    g.mostra({"FilialCCCtb"}, c == QLatin1String("073"));
    return g.r;
}

#undef TRIBUTOS_COMUNS
#undef TRIBUTOS_ITAU

}  // namespace

GruposModalidade GruposDaModalidade(int banco, const QString& leiautePagfor, const QString& codigo, bool fgts, int bancoFavorecido) {
    switch (banco) {
    case 1: return gruposBrasil(codigo, fgts);
    case 33: return gruposSantander(codigo);
    case 341: return gruposItau(codigo);
    case 356: return gruposReal(codigo, fgts);
    case 409: return gruposUnibanco(codigo);
    case 745: return gruposCitibank(codigo);
    case 237:
        if (leiautePagfor == QLatin1String("CNAB 240")) return gruposBradesco240(codigo);
        if (codigo == QLatin1String("30")) {
            GruposModalidade r;
            // The panel is for a favoured bank other than 237 itself. A missing bank arrives as a
            // number that is not positive and hides it.
            r.visiveis[QStringLiteral("Panel14")] = bancoFavorecido > 0 && bancoFavorecido != 237;
            return r;
        }
        return {};
    default: return {};
    }
}

// Favoured, drawer and payer defaults ----------------------------------------------

QList<Escrita> DefaultsFavorecido(const RegistroModalidade& registro, const ContextoFavorecido& c) {
    // Fills the parties of the record in four steps: supplier, drawer and payer, the title's own
    // favoured party, and last the emptying of values whose panel is off. Each step reads what the
    // earlier ones wrote, so the order matters.
    Execucao x(registro);
    // True when at least one of the named controls has its flag set; a name missing from the flags
    // counts as not set.
    const auto algum = [&c](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            if (c.flags.value(QString::fromLatin1(n))) return true;
        return false;
    };
    const QString razao = QStringLiteral("RAZAO_SOCIAL_FAVORECIDO");
    const QString tipo = QStringLiteral("TIPO_PESSOA_FAVORECIDO");
    const QString documento = QStringLiteral("CNPJ_CPF_FAVORECIDO");
    // The supplier's name is offered for a new record with an empty name, and only if one of these
    // panels is on. Itaú is absent from the list.
    if (c.insercao && x.nulo(razao) &&
        algum({"pnlFavorecidoBradesco", "pnlFavorecidoBB", "pnlFavorecidoReal", "pnlFavorecidoSantander", "pnlFavorecidoUnb",
               "pnlFavorecidoCtb", "PnlFavorecidoSicoob", "TabBradesco", "TabBradescoCNAB240", "TabHSBC"}))
        x.escreve(razao, c.razaoFornecedor);
    const bool itau = algum({"pnlFavorecidoItau"});
    if (itau) {
        // The drawer defaults to the favoured party as it stands now, and this is done on editing
        // too, as long as the field is empty.
        if (x.nulo(QStringLiteral("RAZAO_SOCIAL_SACADOR"))) x.escreve(QStringLiteral("RAZAO_SOCIAL_SACADOR"), x.registro.value(razao));
        // Name, person type and document of the payer are written together and decided by the name
        // alone, so the three always describe the same company.
        if (c.empresaEncontrada && x.nulo(QStringLiteral("RAZAO_SOCIAL_PAGADOR"))) {
            x.escreve(QStringLiteral("RAZAO_SOCIAL_PAGADOR"), c.razaoEmpresa);
            x.escreve(QStringLiteral("TIPO_PESSOA_PAGADOR"), c.tipoPessoaEmpresa);
            x.escreve(QStringLiteral("CNPJ_CPF_PAGADOR"), c.cgcEmpresa);
        }
    }
    if (c.insercao && x.nulo(documento) &&
        algum({"TabHSBC", "TabBradesco", "pnlDadosFavorecidoBB", "pnlDadosFavorecidoReal", "pnlDadosFavorecidoUnb", "pnlDadosFavorecidoCtb",
               "pnlFavorecidoSantander", "pnlFavorecidoBradesco", "PnlFavorecidoSicoob"})) {
        // Person type and document go as a pair, because ValidaCnpjCpfFavorecido uses the type to
        // choose how the document is checked.
        x.escreve(tipo, c.tipoPessoaFornecedor);
        x.escreve(documento, c.cgcFornecedor);
    }
    // Copies type and document after the step above may have filled them; copied earlier, the
    // drawer could miss the supplier's document.
    if (itau && x.nulo(QStringLiteral("CNPJ_CPF_SACADOR"))) {
        x.escreve(QStringLiteral("TIPO_PESSOA_SACADOR"), x.registro.value(tipo));
        x.escreve(QStringLiteral("CNPJ_CPF_SACADOR"), x.registro.value(documento));
    }
    // When the title names its own favoured party, its data replaces the supplier's defaults
    // written above. On editing this list is empty.
    for (const Escrita& e : DefaultsFavorecidoTitulo(c.insercao, c.titulo)) x.escreve(e.coluna, e.valor);
    // The emptying that follows is for new records; an existing record keeps its values even when
    // a panel is off.
    if (!c.insercao) return x.escritas;
    QString nomeControle, documentoControle;
    const bool cnab240 = c.leiautePagfor == QLatin1String("CNAB 240");
    // Finds the controls that hold the name and the document on each bank's tab. Several tabs keep
    // both in one panel, and then one flag decides for both.
    switch (c.banco) {
    case 1: nomeControle = QStringLiteral("pnlFavorecidoBB"), documentoControle = QStringLiteral("pnlDadosFavorecidoBB"); break;
    case 33: nomeControle = QStringLiteral("pnlFavorecidoSantander"), documentoControle = QStringLiteral("pnlDadosFavorecidoSantander"); break;
    case 41: nomeControle = documentoControle = QStringLiteral("PnlBanrisulFavorecido"); break;
    case 237: nomeControle = documentoControle = cnab240 ? QStringLiteral("pnlDadosFavorecidoBradesco") : QStringLiteral("TabBradesco"); break;
    case 341: nomeControle = QStringLiteral("pnlFavorecidoItau"), documentoControle = QStringLiteral("pnlDadosFavorecidoItau"); break;
    case 356: nomeControle = QStringLiteral("pnlFavorecidoReal"), documentoControle = QStringLiteral("pnlDadosFavorecidoReal"); break;
    case 399: nomeControle = documentoControle = QStringLiteral("TabHSBC"); break;
    case 409: nomeControle = QStringLiteral("pnlFavorecidoUnb"), documentoControle = QStringLiteral("pnlDadosFavorecidoUnb"); break;
    case 637: nomeControle = documentoControle = QStringLiteral("pnlSofisaFavorecido"); break;
    case 745: nomeControle = QStringLiteral("pnlFavorecidoCtb"), documentoControle = QStringLiteral("pnlDadosFavorecidoCtb"); break;
    case 756: nomeControle = documentoControle = QStringLiteral("PnlFavorecidoCPF_CNPJSicoob"); break;
    // A bank without an entry keeps whatever was filled in.
    default: return x.escritas;
    }
    // A value whose control is off would be saved without the user seeing it, so it is emptied.
    if (!x.nulo(razao) && !c.flags.value(nomeControle)) x.esvazia(razao);
    if (!x.nulo(documento) && !c.flags.value(documentoControle)) {
        // The person type has no flag of its own and is emptied together with the document.
        x.esvazia(tipo);
        x.esvazia(documento);
    }
    return x.escritas;
}

// The three newest bank tabs' pages -------------------------------------------------

PaginaBancoNovo MostraCamposBancoNovo(int banco, const RegistroModalidade& registro, EstadoRegistro estado, bool linhaDigitavel) {
    // Picks page, enabled fields and writes for banks 41, 637 and 756; any other bank gets the
    // default result. The branches run from credit to boleto, collection, tax and PIX, and the
    // first that matches decides.
    PaginaBancoNovo r;
    if (banco != 41 && banco != 637 && banco != 756) return r;
    Execucao x(registro);
    const QString codigo = x[kModalidade];
    auto em = [&codigo](const char* lista) { return CodigoNaLista(codigo, QString::fromLatin1(lista)); };
    const bool escrevendo = estado != EstadoRegistro::Consulta;
    const int bancoFavorecido = x.numero(kBancoFavorecido);
    const bool favorecidoPositivo = bancoFavorecido > 0 && bancoFavorecido != INT_MIN;
    // Code lists for CodigoNaLista, so they must keep the comma and blank. The same code can fall
    // in different groups: "20" is a boleto for bank 41 and a tax for 637, while "45" is a credit
    // for 41 and a separate PIX page for 637.
    const char* const credito = banco == 41 ? "01, 03, 05, 10, 41, 43, 45" : banco == 637 ? "01, 03, 04, 05, 41, 43, 44, 50, 70" : "01, 03, 05, 41, 43";
    const char* const tributo = banco == 637 ? "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27" : "16, 17, 18";
    const char* const boleto = banco == 41 ? "20, 30, 31" : "30, 31";
    const QString sufixo = banco == 41 ? QStringLiteral("Banrisul") : banco == 637 ? QStringLiteral("Sofisa") : QString();
    // A new Banrisul record starts without clearing house and key type; the credit branch below
    // may then write the clearing house again.
    if (banco == 41 && estado == EstadoRegistro::Insercao) {
        x.limpa(QStringLiteral("CODIGO_COMPENSACAO"));
        x.limpa(QStringLiteral("TIPO_CHAVE"));
    }
    if (em(credito)) {
        r.pagina = banco == 41 ? QStringLiteral("tabBanrisulContaCorrente") : banco == 637 ? QStringLiteral("tabSofisaContaCorrente")
                                                                                   : QStringLiteral("TbSCreditoCCSicoob");
        // Open by default for credits; the fixed codes below close it because their clearing house
        // is not a matter of choice.
        r.compensacaoHabilitada = true;
        r.nomeBancoFavorecido = favorecidoPositivo;
        if (banco == 41) {
            if (em("03, 05, 41, 43, 45")) r.compensacaoHabilitada = false;
            // "03" and "05" get "700" and "41" and "43" get "018". Nothing is written while the
            // record is only being viewed.
            if (em("01, 03, 05, 41, 43")) {
                // "01" keeps the clearing house the user chose.
                if (escrevendo && em("03, 05")) x.escreve(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("700"));
                else if (escrevendo && em("41, 43")) x.escreve(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("018"));
            } else if (codigo == QLatin1String("45")) {
                // PIX is treated as a credit at this bank, on the same page and with clearing
                // house "009".
                r.pixHabilitado = true;
                r.compensacaoHabilitada = false;
                if (escrevendo) x.escreve(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("009"));
            }
            r.cliqueTipoChave = true;
        } else {
            // Codes with a fixed clearing house for the other two banks; "44" exists just for 637.
            const char* const fixa = banco == 637 ? "03, 41, 43, 44" : "03, 41, 43";
            if (em(fixa)) {
                r.compensacaoHabilitada = false;
                // Written on editing only: for a new record IniciaCamposBanco writes the same
                // "700" or "018".
                if (estado == EstadoRegistro::Edicao)
                    x.escreve(QStringLiteral("CODIGO_COMPENSACAO"), codigo == QLatin1String("03") ? QStringLiteral("700") : QStringLiteral("018"));
            } else {
                x.limpa(QStringLiteral("CODIGO_COMPENSACAO"));
            }
        }
    } else if (em(boleto)) {
        r.pagina = banco == 41 ? QStringLiteral("tabBanrisulTT") : banco == 637 ? QStringLiteral("tabSofisaTT") : QStringLiteral("TbSDupBancariaSicoob");
        r.grade = true;
    } else if (codigo == QLatin1String("11")) {
        // Bank 756 has names of its own; the other two are put together, so "Sofisa" gives
        // "tabSofisaContasTributosComCodigoBarras", the page that MembrosArrecadacao lists for it.
        r.pagina = banco == 756 ? QStringLiteral("TbSContasTributosComCodigoBarrasSicoob") : QStringLiteral("tab") + sufixo +
                                                                                                QStringLiteral("ContasTributosComCodigoBarras");
        r.leiauteBarras = linhaDigitavel ? QStringLiteral("L") : QStringLiteral("B");
    } else if (em(tributo)) {
        r.pagina = banco == 756 ? QStringLiteral("TbSTributoSicoob") : QStringLiteral("tab") + sufixo + QStringLiteral("Tributo");
        r.favorecidoVisivel = false;
        // "16" and "18" need a full date, 8 characters; the remaining taxes take month and year, 6
        // characters. Caption and length must agree.
        const bool dia = em("16, 18");
        r.legendaExercicio = dia ? QStringLiteral("Exercício (DDMMAAAA)") : QStringLiteral("Exercício (MMAAAA)");
        r.tamanhoExercicio = dia ? 8 : 6;
        r.referenciaVisivel = codigo == QLatin1String("16");
    } else if (banco == 637 && em("45, 47")) {
        r.pagina = QStringLiteral("tabSofisaPIX");
        // Key for "45" and QR code for "47", so exactly one of the two inputs is open.
        r.chaveHabilitada = codigo == QLatin1String("45");
        r.qrcodeHabilitado = codigo == QLatin1String("47");
        if (escrevendo) x.escreve(kFinalidade, QStringLiteral("01"));
    }
    r.escritas = x.escritas;
    return r;
}

// New-record defaults of the three newest bank tabs ---------------------------------

IniciaBanco IniciaCamposBanco(int banco, const RegistroModalidade& registro, const ContextoIniciaBanco& c) {
    // Prepares a new record of banks 41, 637 and 756 after a modality is chosen: clears what
    // belongs to other kinds of payment, then writes the defaults of this one. vModalidade carries
    // the previous choice in and the new one out.
    IniciaBanco r;
    r.vModalidade = c.vModalidade;
    // On editing nothing is written, and the remembered modality goes back unchanged.
    if (!c.insercao || (banco != 41 && banco != 637 && banco != 756)) return r;
    // One set of code lists per bank, filled by position, so the order of the members must match
    // the initializers below. The member anterior holds the modalities after which the barcode
    // type may stay.
    struct Listas {
        const char* credito;
        const char* anterior;
        const char* compensacaoFixa;
        const char* boleto;
        const char* tributo;
    };
    const Listas l = banco == 41    ? Listas{"01, 03, 10, 41, 43, 45", "01, 10, 03, 41, 43, 45", "03, 41, 43, 10", "20, 30, 31", "16, 17, 18"}
                     : banco == 637 ? Listas{"01, 03, 05, 41, 43, 44, 50, 70", "01, 03, 05, 41, 43, 44", "03, 41, 43, 44", "30, 31",
                                            "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27"}
                                    : Listas{"01, 03, 05, 41, 43", "01, 03, 05, 41, 43", "03, 41, 43", "30, 31", "16, 17, 18"};
    auto em = [](const QString& codigo, const char* lista) { return CodigoNaLista(codigo, QString::fromLatin1(lista)); };
    Execucao x(registro);
    const QString codigo = x[kModalidade];
    const auto limpa = [&x](std::initializer_list<const char*> colunas) {
        for (const char* coluna : colunas) x.limpa(QString::fromLatin1(coluna));
    };
    // The four typeable-line blocks are cleared together with the due and payment dates, since the
    // dates belong to the code that was typed.
    const auto blocos = [&] {
        limpa({"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
               "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
    };
    x.escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
    x.escreve(QStringLiteral("TIPO_CONTRIBUINTE"), 2);
    // A favoured bank of 0 means none and becomes NULL. An already empty column does not read as 0
    // and is not written.
    if (x.numero(kBancoFavorecido) == 0) x.limpa(kBancoFavorecido);

    if (em(codigo, l.credito)) {
        r.compensacaoHabilitada = true;
        // A credit uses neither barcode nor tax data, so leftovers from a previous choice are
        // removed before the defaults are written. TIPO_CONTRIBUINTE, set just above, is cleared
        // again here.
        x.limpa(QStringLiteral("CODIGO_BARRA_BOLETO"));
        blocos();
        limpa({"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "INDICATIVO_FORMA_PAGAMENTO", "CODIGO_RECEITA_TRIBUTO",
               "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "EXERCICIO", "VALOR_OUTRAS_ENTIDADES",
               "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS", "VALOR_DOCUMENTO"});
        r.esvaziaCodigoBarra = true;
        // Resets the barcode type when the previous modality was something other than a credit. On
        // the first choice there is no previous one and nothing is reset.
        if (!c.vModalidade.isEmpty() && !em(c.vModalidade, l.anterior)) {
            x.limpa(QStringLiteral("ID_TIPO_CODBAR"));
            r.esvaziaRotulos = true;
        }
        r.fechaGrade = true;
        // Banks 637 and 756 rewrite the three defaults each time; bank 41 fills only the empty
        // ones, which keeps what the user has chosen.
        const bool sempre = banco != 41;
        const std::pair<const char*, const char*> padroes[] = {{"FINALIDADE_TED", "5"}, {"FINALIDADE_DOC", "20"}, {"COMP_TIPO_SERVICO", "01"}};
        for (const auto& [coluna, valor] : padroes)
            if (sempre || x.nulo(QString::fromLatin1(coluna))) x.escreve(QString::fromLatin1(coluna), QString::fromLatin1(valor));
        if (x[QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")].trimmed().isEmpty())
            x.escreve(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
        if (em(codigo, l.compensacaoFixa)) {
            r.compensacaoHabilitada = false;
            // "03" goes out through "700", any other code in the fixed list through "018".
            x.escreve(QStringLiteral("CODIGO_COMPENSACAO"), codigo == QLatin1String("03") ? QStringLiteral("700") : QStringLiteral("018"));
        } else {
            x.limpa(QStringLiteral("CODIGO_COMPENSACAO"));
        }
        r.vModalidade = codigo;
        if (banco == 41 && em(codigo, "45")) {
            // "45" is not in the fixed list, so the lines above have just cleared the clearing
            // house; this write must come after them to stand.
            x.escreve(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("009"));
            // Any key type below the bank-data one, including no choice at all when that is
            // negative, identifies the recipient without an account, so bank, account and old key
            // are cleared. With the bank-data type the account is the destination and stays.
            if (c.tipoChaveBanrisul < ChaveDadosBancarios) {
                limpaBancoEConta(x);
                limpa({"TIPO_CHAVE", "CHAVE_PIX"});
            }
            x.limpa(QStringLiteral("PIX_QRCODE"));
            blocos();
            // Checked after the clearing above, so a cleared key is replaced by the supplier's,
            // while one that was kept is not.
            if (x.nulo(QStringLiteral("CHAVE_PIX"))) x.escreve(QStringLiteral("CHAVE_PIX"), c.chavePixFornecedor);
            if (x.nulo(QStringLiteral("TIPO_CHAVE"))) x.escreve(QStringLiteral("TIPO_CHAVE"), c.tipoChaveFornecedor);
            r.cliqueTipoChave = true;
        }
    } else if (em(codigo, l.boleto)) {
        // A boleto drops credit and tax data, but ID_TIPO_CODBAR and VALOR_DOCUMENTO are not in
        // the list: the code still needs its type and its value.
        limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL",
               "DIGITO_LACRE_CONECT_SOCIAL", "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE",
               "NOME_CONTRIBUINTE", "EXERCICIO", "VALOR_OUTRAS_ENTIDADES", "CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS",
               "DESCRICAO_PARAMETRO_PAG_INSS", "CODIGO_BARRA_BOLETO"});
        blocos();
        x.escreve(kFinalidade, QStringLiteral("3"));
        r.vModalidade = codigo;
    } else if (em(codigo, l.tributo)) {
        limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO", "CODIGO_BARRA_BOLETO"});
        blocos();
        // A tax has no barcode layout or document value, so these two go as well, and the editor
        // is told to empty the code field and labels and close the grid.
        limpa({"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"});
        r.esvaziaCodigoBarra = true;
        r.esvaziaRotulos = true;
        r.fechaGrade = true;
        // The reference number and the INSS parameter are kept for "16", DARF Normal, and cleared
        // for the other taxes.
        if (codigo != QLatin1String("16"))
            limpa({"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS", "DESCRICAO_PARAMETRO_PAG_INSS"});
        x.escreve(kFinalidade, QStringLiteral("3"));
        r.vModalidade = codigo;
    } else if (banco == 637 && em(codigo, "45, 47")) {
        // The PIX codes of bank 637 start with no bank, account, key or QR code; no supplier key
        // is filled in here, unlike the Banrisul case.
        limpaBancoEConta(x);
        limpa({"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE"});
        blocos();
    }
    r.escritas = x.escritas;
    return r;
}

// Gives the title's own favoured party as a complete set of eight writes. Empty values are
// included, so bank and account left by another party are replaced and not mixed with these.
// Without a favoured code, or on editing, the list is empty.
QList<Escrita> DefaultsFavorecidoTitulo(bool insercao, const FavorecidoTitulo& t) {
    if (!insercao || t.codigoFavorecido == 0) return {};
    return {
        Escrita{QStringLiteral("TIPO_PESSOA_FAVORECIDO"), t.tipoPessoaFornecedor},
        Escrita{QStringLiteral("CNPJ_CPF_FAVORECIDO"), t.cgcFavorecido.toString()},
        Escrita{QStringLiteral("CODIGO_BANCO_FORNECEDOR"), t.banco},
        Escrita{QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"), t.agencia},
        Escrita{QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), t.conta},
        Escrita{QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), t.digitoAgencia},
        Escrita{QStringLiteral("DIGITO_CONTA_FORNECEDOR"), t.digitoConta},
        Escrita{QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), t.razaoFavorecido},
    };
}

// Boleto field grid ---------------------------------------------------------------

QList<LinhaGrade> MontaGrade(const QList<QPair<QString, QString>>& leiaute, const QVariantMap& valores, QStringList& ignorados) {
    // Turns the layout's fields into grid lines, one per known column, in the order given.
    QList<LinhaGrade> linhas;
    for (const auto& [descricao, nome] : leiaute) {
        // Names are trimmed and put in upper case to match the column list and the keys of
        // valores; the original spelling is still what goes into the line and into ignorados.
        const QString coluna = nome.trimmed().toUpper();
        if (!ColunasModalidade().contains(coluna)) {
            // Unknown names are added to the caller's list, which is not emptied first, and get no
            // grid line.
            ignorados << nome;
            continue;
        }
        const QString valor = valores.value(coluna).toString();
        // An empty value is shown as a single blank, so the value text of a line is never empty.
        linhas << LinhaGrade{descricao, valor.isEmpty() ? QStringLiteral(" ") : valor, nome};
    }
    return linhas;
}

// Before post ---------------------------------------------------------------------

std::optional<Recusa> ValidaCnpjCpfFavorecido(const RegistroModalidade& r, bool validarCnpjCpf) {
    // Checks the document only when the setting asks for it. It returns a refusal or nothing and
    // does not change the record.
    if (!validarCnpjCpf) return std::nullopt;
    const QString documento = texto(r, QStringLiteral("CNPJ_CPF_FAVORECIDO")).trimmed();
    // A record with neither name nor document passes. Once either is filled in, a valid document
    // is required, so a name alone is refused.
    if (texto(r, QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).trimmed().isEmpty() && documento.isEmpty()) return std::nullopt;
    // "J" is checked as CNPJ and anything else, an empty type included, as CPF.
    if (texto(r, QStringLiteral("TIPO_PESSOA_FAVORECIDO")) == QLatin1String("J")) {
        if (documento.isEmpty() || !ValidaCNPJ(documento)) return Recusa{QStringLiteral("CNPJ do Favorecido inválido !"), TipoDialogo::Erro, {}};
    } else if (documento.isEmpty() || !ValidaCPF(documento)) {
        return Recusa{QStringLiteral("CPF do Favorecido inválido !"), TipoDialogo::Erro, {}};
    }
    return std::nullopt;
}

namespace {

// The two messages are shared by the check before saving and by SaidaChavePix, which runs the same
// tests when the key field is left.
const QString kMsgEmail = QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
const QString kMsgCpfCnpj = QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");

// Pads the account type for PIX: "1" becomes "01" and "2" becomes "02". Other values, including
// one already padded, are left alone, so running it twice changes nothing.
void contaPix(Execucao& x) {
    const QString conta = x[QStringLiteral("TIPO_CONTA")];
    if (conta == QLatin1String("1") || conta == QLatin1String("2")) x.escreve(QStringLiteral("TIPO_CONTA"), QLatin1Char('0') + conta);
}

// True only when each of the named columns has a value.
bool presentes(const Execucao& x, std::initializer_list<const char*> colunas) {
    for (const char* c : colunas)
        if (x.nulo(QString::fromLatin1(c))) return false;
    return true;
}

std::optional<Recusa> chavePix(Execucao& x, int banco) {
    // A key type without a key has its own message and is tested first, before the general test
    // for required fields.
    if (!x.nulo(QStringLiteral("TIPO_CHAVE")) && x.nulo(QStringLiteral("CHAVE_PIX")))
        return Recusa{QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."), TipoDialogo::Aviso, {}};
    // Kept as a function because the two branches below run it at different moments. It tests the
    // e-mail type "02" for an @ and the CPF/CNPJ type "03" for 11 or 14 characters; other types
    // pass.
    auto formato = [&x]() -> std::optional<Recusa> {
        const QString tipo = x[QStringLiteral("TIPO_CHAVE")];
        const QString chave = x[QStringLiteral("CHAVE_PIX")];
        if (tipo == QLatin1String("02") && !chave.contains(u'@')) return Recusa{kMsgEmail, TipoDialogo::Erro, {}};
        const qsizetype n = chave.trimmed().size();
        if (tipo == QLatin1String("03") && n != 11 && n != 14) return Recusa{kMsgCpfCnpj, TipoDialogo::Erro, {}};
        return std::nullopt;
    };
    if (banco == 237) {
        // Bank 237 checks the format before contaPix, so a badly formed key is refused with
        // TIPO_CONTA still unwritten. The other branch writes first, and the refusal then carries
        // that write.
        if (auto r = formato()) return r;
        contaPix(x);
        // The account type is required here, but not in the branch for the other bank.
        if (!presentes(x, {"TIPO_CHAVE", "CHAVE_PIX", "TIPO_CONTA", "FINALIDADE_DOC"}))
            return Recusa{QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\r\n"
                                         "Favor Verificar!"),
                          TipoDialogo::Aviso, {}};
    } else {
        contaPix(x);
        if (auto r = formato()) return r;
        if (!presentes(x, {"TIPO_CHAVE", "CHAVE_PIX", "FINALIDADE_DOC"}))
            return Recusa{QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\n"
                                         "Favor Verificar!"),
                          TipoDialogo::Aviso, {}};
    }
    return std::nullopt;
}

std::optional<Recusa> qrCodePix(Execucao& x, int banco) {
    // The account type is padded before the required fields are tested, and the write is returned
    // even if they are then refused.
    contaPix(x);
    if (banco == 237 && !presentes(x, {"PIX_QRCODE", "TIPO_CONTA", "FINALIDADE_DOC"}))
        return Recusa{QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\n"
                                     "Favor Verificar!"),
                      TipoDialogo::Aviso, {}};
    if (banco == 341 && !presentes(x, {"PIX_QRCODE", "FINALIDADE_DOC"}))
        return Recusa{QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"),
                      TipoDialogo::Aviso, {}};
    return std::nullopt;
}

bool dataVazia(const QVariant& v) {
    // A date may arrive as a date, a date and time, or a number. A valid date is never empty;
    // anything else is empty when it reads as 0, and a text that is no number also reads as 0.
    if (v.isNull()) return true;
    if (v.canConvert<QDate>() && v.toDate().isValid()) return false;
    if (v.canConvert<QDateTime>() && v.toDateTime().isValid()) return false;
    return v.toDouble() == 0;
}

// Requires barcode, due date and payment date for a collection bill. The first one missing is
// reported, so the user sees one message at a time.
std::optional<Recusa> boleto(const Execucao& x) {
    if (x.nulo(QStringLiteral("CODIGO_BARRA_BOLETO")))
        return Recusa{QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."), TipoDialogo::Erro, {}};
    if (dataVazia(x.registro.value(QStringLiteral("DATA_VENCIMENTO_BOLETO"))))
        return Recusa{QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."), TipoDialogo::Erro, {}};
    if (dataVazia(x.registro.value(QStringLiteral("DATA_PAGAMENTO_BOLETO"))))
        return Recusa{QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."), TipoDialogo::Erro, {}};
    return std::nullopt;
}

// The numeric counterpart of codigoEm, for codes already turned into integers, where "05" is 5.
bool em(int n, std::initializer_list<int> lista) {
    for (int v : lista)
        if (v == n) return true;
    return false;
}

// A value as the "0.00" format shows it, in cents.
long long centavos(double v) { return std::llround(roundDecimal(v, 2, RoundingMode::HalfAwayFromZero) * 100); }

// Packs the writes made so far with the outcome. They are included even on a refusal, so the
// caller has to look at the refusal before it treats the record as ready.
Decisao decisao(Execucao& x, std::optional<Recusa> r) { return Decisao{x.escritas, std::move(r)}; }

}  // namespace

// First check before saving: the favoured party's document and the PIX fields. Each bank exempts
// the modalities where the document is not required; a bank without a case passes.
Decisao ChecaFavorecidoEPix(const RegistroModalidade& registro, bool validarCnpjCpf) {
    Execucao x(registro);
    const int banco = x.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    const int modalidade = x.numero(kModalidade);
    // Reads the record inside x, so it would see anything the PIX checks have written.
    auto valida = [&]() { return ValidaCnpjCpfFavorecido(x.registro, validarCnpjCpf); };
    std::optional<Recusa> r;
    switch (banco) {
    // PIX comes first for this bank and the document is checked only if that passed; Itaú below
    // does it the other way round, which changes the message shown when both are wrong.
    case 237:
        if (modalidade == 45) r = chavePix(x, 237);
        else if (modalidade == 47) r = qrCodePix(x, 237);
        if (!r) r = valida();
        break;
    case 399:
        // HSBC is exempted by purpose and not by modality: a FINALIDADE_DOC of 22 skips the
        // document check.
        if (x.numero(kFinalidade) != 22) r = valida();
        break;
    case 1:
        // The exempted codes are the bills and taxes, where there is no favoured person to check.
        if (!em(modalidade, {11, 16, 17, 18, 21, 22, 23, 24})) r = valida();
        break;
    case 275:
        if (!em(modalidade, {16, 17, 18, 22, 23, 24, 25, 26, 27})) r = valida();
        break;
    case 409:
        if (!em(modalidade, {5, 6, 7})) r = valida();
        break;
    case 341:
        if (!em(modalidade, {16, 17, 18, 19, 22, 25, 27, 28})) r = valida();
        // Runs only when the document was accepted, so a refused document leaves the account type
        // as it was.
        if (!r && modalidade == 45) r = chavePix(x, 341);
        else if (!r && modalidade == 47) r = qrCodePix(x, 341);
        break;
    default: break;
    }
    return decisao(x, std::move(r));
}

// Second check before saving: amounts, account format, bank combinations and required fields, in
// that order. It stops at the first refusal. Some steps also write columns, so a check placed
// after them sees the new values.
Decisao ChecaValoresEContas(const RegistroModalidade& registro, const ContextoGravacao& c) {
    Execucao x(registro);
    const double valor = registro.value(QStringLiteral("VALOR")).toDouble();
    // Ceiling: what the title's records take, this one's new value counted once.
    double total = c.valorTotal - c.valorModalidadeBaixada;
    // On insertion the new value is added; on editing it replaces the old one. With 1000 in total,
    // 200 of it settled, an old value of 300 and a new one of 400, the sum is 800 - 300 + 400 =
    // 900.
    total = c.insercao ? total + valor : total - c.valorAntigo + valor;
    // Both sides are rounded to two decimals first, so that rounding noise in the sums does not
    // refuse an exact payment.
    if (ArredondaValor(2, c.valorLiquido) < ArredondaValor(2, total))
        return decisao(x, Recusa{QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"), TipoDialogo::Aviso,
                                 QStringLiteral("DBEdit1")});

    const int bancoFavorecido = x.numero(kBancoFavorecido);
    const long long documento = centavos(registro.value(QStringLiteral("VALOR_DOCUMENTO")).toDouble());
    // The value read from the boleto must equal the title's value, its open value or its updated
    // value; matching one is enough. A zero or missing value is not tested, nor is any value when
    // the favoured bank is 33.
    if (bancoFavorecido != 33 && documento > 0 && documento != centavos(c.valorTitulo) && documento != centavos(c.valorAberto) &&
        documento != centavos(c.valorAtualizado))
        return decisao(x, Recusa{QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do "
                                                "Boleto. Verifique!"),
                                 TipoDialogo::Aviso, QStringLiteral("DBComboBox1")});

    const QString modalidade = x[kModalidade];
    // Here it is the favoured bank that must be 237, not the paying one. For a title paid to that
    // bank the branch and account digits are computed and replace what was typed.
    if (bancoFavorecido == 237 && modalidade == QLatin1String("31")) {
        const QString conta = x[QStringLiteral("CONTA_CORRENTE_FORNECEDOR")];
        // The digit is calculated from the plain account number, so one with a dot or a dash is
        // refused before the calculation.
        if (conta.contains(u'.') || conta.contains(u'-'))
            return decisao(x, Recusa{QStringLiteral("Atenção! A Conta Corrente informada(") + conta +
                                         QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"),
                                     TipoDialogo::Aviso, {}});
        x.escreve(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), DigitoVerificador7(x[QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")].trimmed()));
        x.escreve(QStringLiteral("DIGITO_CONTA_FORNECEDOR"), DigitoVerificador7(conta.trimmed()));
    }

    // Needed before the rules by paying bank, which compare its number. The checks above do not
    // depend on it.
    if (x.nulo(QStringLiteral("CODIGO_BANCO_MODALIDADE")))
        return decisao(x, Recusa{QStringLiteral("É necessário informar o Banco! "), TipoDialogo::Erro, {}});
    const int banco = x.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE"));

    // Credits and cheques within HSBC need the favoured bank to be HSBC too. An empty favoured
    // bank counts as different and is refused.
    if (banco == 399 && QStringList({"01", "02", "05", "07", "34", "30"}).contains(modalidade) && bancoFavorecido != banco)
        return decisao(x, Recusa{QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"),
                                 TipoDialogo::Aviso, {}});
    // The opposite rule: a DOC or a title of another bank may not name HSBC itself as the favoured
    // bank.
    if (banco == 399 && (modalidade == QLatin1String("03") || modalidade == QLatin1String("31")) && bancoFavorecido == banco)
        return decisao(x, Recusa{QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"),
                                 TipoDialogo::Aviso, {}});
    if (banco == 409 && QStringList({"02", "03", "04"}).contains(modalidade) && bancoFavorecido != 409)
        return decisao(x, Recusa{QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."),
                                 TipoDialogo::Aviso, {}});

    // For Santander a barcode makes sense only for bills and boletos; one left from an earlier
    // choice is cleared before saving.
    if (banco == 33 && !QStringList({"11", "30", "31"}).contains(modalidade)) x.limpa(QStringLiteral("CODIGO_BARRA_BOLETO"));

    if (banco == 237 && c.leiautePagfor == QLatin1String("CNAB 240")) {
        // CODIGO_BANCO falls back to the paying bank when empty; a value read from a barcode is
        // kept.
        if (x.nulo(QStringLiteral("CODIGO_BANCO"))) x.escreve(QStringLiteral("CODIGO_BANCO"), banco);
        if (modalidade == QLatin1String("11"))
            if (auto r = boleto(x)) return decisao(x, std::move(r));
    }

    if (banco == 756) {
        // Bank 756 has no case in ChecaFavorecidoEPix, so its document check is done here.
        if (auto r = ValidaCnpjCpfFavorecido(x.registro, c.validarCnpjCpf)) return decisao(x, std::move(r));
        if (x.nulo(QStringLiteral("CODIGO_BANCO"))) x.escreve(QStringLiteral("CODIGO_BANCO"), banco);
        if (modalidade == QLatin1String("11"))
            if (auto r = boleto(x)) return decisao(x, std::move(r));
        // The reference and the INSS parameter belong to "16" only, as in IniciaCamposBanco; this
        // also covers records that were edited and never went through that function.
        if (modalidade != QLatin1String("16")) {
            x.limpa(QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"));
            x.limpa(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
            x.limpa(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
            x.limpa(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"));
        }
    }
    return decisao(x, std::nullopt);
}

// After open and insert -------------------------------------------------------------

CarteiraTitulo CarteiraAposAbrir(double liquidoHoje, double baixasSemModalidade, double lancado, double rejeitado, bool listaVazia,
                                 bool tituloBaixado) {
    // Works out what is still open for new modalities. With 1000 net, 100 written off, 700
    // launched and 200 rejected: d = 900, l = 500, so 400 remain and adding is enabled.
    CarteiraTitulo c;
    const double d = liquidoHoje - baixasSemModalidade;
    const double l = listaVazia ? 0 : lancado - rejeitado;
    // Set before the return for a settled title, so the button state is decided in that case too.
    c.adicionaHabilitado = d - l > 0;
    if (tituloBaixado) return c;
    // With no modality yet, the whole open amount goes to the wallet value, never below 0, and the
    // title is marked for update.
    if (listaVazia) {
        c.valorCarteira = d < 0 ? 0 : d;
        c.marcaAtualizaModalidade = true;
    } else if (d > 0) {
        c.valorCarteira = d - l < 0 ? 0 : d - l;
    }
    return c;
}

double ValorNovaModalidade(double valorAtualizado, double valorTotal, double valorModalidadeBaixada) {
    // What is left for a new modality. Settled ones are taken out of the total first: 1000 - (700
    // - 200) = 500. The result can be negative, as nothing is cut off here.
    return valorAtualizado - (valorTotal - valorModalidadeBaixada);
}

QString TipoContaNovaModalidade(const QString& tipoContaFornecedor) {
    // Only "2" is carried over; an empty or unknown type becomes "1".
    return tipoContaFornecedor == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
}

// PIX key entry ---------------------------------------------------------------------

int TamanhoMaximoChavePix(int posicaoTipo) {
    // Maximum length by key type. The 14 of a phone includes the "+55" that TeclaChavePix puts in
    // front, which leaves 11 digits; the 14 of CPF/CNPJ is the longer of the two lengths accepted
    // by SaidaChavePix.
    switch (posicaoTipo) {
    case ChaveTelefone: return 14;
    case ChaveEmail: return 77;
    case ChaveCpfCnpj: return 14;
    default: return 36;
    }
}

// Decides about a key press before the character enters the field. textoAntes is the text the
// field should hold at that moment, and the accepted key is then added to it.
TeclaChave TeclaChavePix(int posicaoTipo, const QString& texto, QChar tecla) {
    TeclaChave t;
    t.textoAntes = texto;
    const bool digito = tecla >= u'0' && tecla <= u'9';
    // Phone and CPF/CNPJ take digits and backspace; any other key is refused and the text stays as
    // it was.
    if ((posicaoTipo == ChaveTelefone || posicaoTipo == ChaveCpfCnpj) && !digito && tecla != u'\b') {
        t.aceita = false;
        return t;
    }
    // The country prefix is added at the key after the first digit: with "1" in the field,
    // pressing "1" turns the text into "+551" and the key makes it "+5511". The test for a length
    // of 1 keeps the prefix from being added again later.
    if (posicaoTipo == ChaveTelefone && texto.size() == 1 && texto[0] >= u'0' && texto[0] <= u'9') {
        t.textoAntes = QStringLiteral("+55") + texto;
        // Without this the cursor would keep its old place and the new digit could land inside the
        // prefix.
        t.cursorNoFim = true;
    }
    return t;
}

// Checks the key when its field is left. On a refusal the key goes back as typed; otherwise it is
// put in upper case. An empty key passes for any type.
SaidaChave SaidaChavePix(int posicaoTipo, const QString& chave) {
    SaidaChave s;
    s.chave = chave;
    const QString limpa = chave.trimmed();
    if (posicaoTipo == ChaveEmail && !limpa.isEmpty() && !chave.contains(u'@')) {
        s.recusa = Recusa{kMsgEmail, TipoDialogo::Erro, {}};
        return s;
    }
    // Length is measured without surrounding blanks, while the text returned below keeps them.
    if (posicaoTipo == ChaveCpfCnpj && !limpa.isEmpty() && limpa.size() != 14 && limpa.size() != 11) {
        s.recusa = Recusa{kMsgCpfCnpj, TipoDialogo::Erro, {}};
        return s;
    }
    s.chave = chave.toUpper();
    return s;
}

bool ContaBanrisulEditavel(bool grupoHabilitado, int posicaoTipo) {
    // The account can be typed when the key group is off, when no key type is chosen, or when the
    // chosen type is the bank data; the other types name the recipient by a key.
    return !grupoHabilitado || posicaoTipo < 0 || posicaoTipo == ChaveDadosBancarios;
}

}  // namespace payables

namespace payables {

// Fixed search lists of the editor ------------------------------------------------

namespace {

// Makes a text into an SQL literal by doubling its quotes: D'OESTE becomes 'D''OESTE'. It works on
// a copy because replace() changes the string in place.
QString aspas(const QString& texto) {
    QString t = texto;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}  // namespace

// Builds the search list as a query without a table: each entry of the constant array becomes one
// SELECT from DUAL. A new code needs just a new row.
QString SqlTipoDocUnb() {
    struct Codigo {
        int codigo;
        const char* descricao;
        const char* tipo;
    };
    // Descriptions as the INSS lists them; the type is the identifier the code is paid with.
    static const Codigo codigos[] = {
        {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", "1"},
        {3204, "Pagamento de Débito - DEBCAD", "1"},
        {4006, "Pagamento de Parcelamento - DEBCAD", "1"},
        {6440, "Pagamento de Débito Administrativo - DEBCAD", "1"},
        {6009, "Débito - Pessoa Jurídica - Referência", "2"},
        {6106, "Débito - Pessoa Física - Referência", "2"},
        {6203, "Débito - Órgãos do Poder Público - Referência", "2"},
        {6300, "Débito - Contribuinte Individual - Referência", "2"},
        {8001, "Parcelamento - Pessoa Jurídica - Referência", "2"},
        {8109, "Parcelamento - Pessoa Física - Referência", "2"},
        {8133, "Parcelamento - Órgãos do Poder Público - Referência", "2"},
        {8141, "Parcelamento - Simples - Referência", "2"},
        {8150, "Parcelamento - Empresas em Geral - Referência", "2"},
        {8168, "Parcelamento - Entidades Filantrópicas - Referência", "2"},
        {8176, "Parcelamento - Obra de Construção Civil - Referência", "2"},
        {8206, "Parcelamento Especial - Referência", "2"},
        {8257, "Reparcelamento - Referência", "2"},
        {2003, "Empresas Optantes pelo Simples CNPJ", "3"},
        {2011, "Simples - Reclamatória Trabalhista - CNPJ", "3"},
        {2100, "Empresas em Geral CNPJ", "3"},
        {2119, "Empresas em Geral - Reclamatória Trabalhista - CNPJ", "3"},
        {2305, "Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ", "3"},
        {2402, "Órgãos do Poder Público - CNPJ", "3"},
        {2437, "Órgãos do Poder Público - Reclamatória Trabalhista - CNPJ", "3"},
        {2445, "Órgãos do Poder Público - Contratação de Serviços - CNPJ", "3"},
        {2500, "Receita Bruta de Espetáculos Desportivos - CNPJ", "3"},
        {2607, "Comercialização da Produção Rural - CNPJ", "3"},
        {2615, "Comercialização da Produção Rural - Pessoa Jurídica Adquirente - CNPJ", "3"},
        {2631, "Contribuição Retida sobre Nota Fiscal / Fatura de Prestação de Serviço - CNPJ", "3"},
        {2640, "Contribuição Retida sobre Nota Fiscal / Fatura - Órgãos do Poder Público - CNPJ", "3"},
        {2909, "Cooperativa de Trabalho - CNPJ", "3"},
        {2917, "Cooperativa de Trabalho - Reclamatória Trabalhista - CNPJ", "3"},
        {3000, "Acréscimos Legais - CNPJ", "3"},
        {4103, "Pagamento de Parcelamento - CNPJ", "3"},
        {4316, "Pagamento de Débito - CNPJ", "3"},
        {5037, "Contribuição Patronal - CNPJ", "3"},
        {5045, "Contribuição Patronal - Reclamatória Trabalhista - CNPJ", "3"},
        {5053, "Contribuição de Terceiros - CNPJ", "3"},
        {5061, "Contribuição de Terceiros - Reclamatória Trabalhista - CNPJ", "3"},
        {5088, "Contribuição sobre Receita Bruta - CNPJ", "3"},
        {5096, "Contribuição sobre Receita Bruta - Reclamatória Trabalhista - CNPJ", "3"},
        {5100, "Contribuição Complementar - CNPJ", "3"},
        {5118, "Contribuição Complementar - Reclamatória Trabalhista - CNPJ", "3"},
        {5126, "Diferença de Contribuição - CNPJ", "3"},
        {5134, "Diferença de Contribuição - Reclamatória Trabalhista - CNPJ", "3"},
        {6408, "Pagamento de Débito Administrativo - CNPJ", "3"},
        {2208, "Empresas em Geral CEI", "6"},
        {2216, "Empresas em Geral - Reclamatória Trabalhista - CEI", "6"},
        {2321, "Entidades Filantrópicas com Isenção Total ou Parcial - CEI", "6"},
        {2429, "Órgãos do Poder Público - CEI", "6"},
        {2682, "Contribuição Retida sobre Nota Fiscal / Fatura - CEI", "6"},
        {2704, "Comercialização da Produção Rural - Produtor Pessoa Física - CEI", "6"},
        {2712, "Comercialização da Produção Rural - Reclamatória Trabalhista - CEI", "6"},
        {2801, "Obra de Construção Civil - Pessoa Física - CEI", "6"},
        {2810, "Obra de Construção Civil - Reclamatória Trabalhista - CEI", "6"},
        {3107, "Acréscimos Legais - CEI", "6"},
        {6432, "Pagamento de Débito Administrativo - CEI", "6"},
        {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
        {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
        {1120, "Contribuinte Individual - Recolhimento Mensal com Dedução - NIT/PIS/PASEP", "7"},
        {1147, "Contribuinte Individual - Recolhimento Trimestral com Dedução - NIT/PIS/PASEP", "7"},
        {1406, "Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
        {1457, "Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
        {1503, "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
        {1554, "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
        {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
        {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
        {1708, "Reclamatória Trabalhista - NIT/PIS/PASEP", "7"},
        {6467, "Pagamento de Débito Administrativo - NIT/PIS/PASEP", "7"},
        {6459, "Pagamento de Débito Administrativo - NB", "8"},
        {9008, "Pagamento de Débito - NB", "8"},
        {9016, "Pagamento de Parcelamento - NB", "8"},
        {4200, "Pagamento de Débito - Nº do Título", "9"},
        {4308, "Pagamento de Parcelamento - Nº do Título", "9"},
    };
    QStringList linhas;
    // The number is put in first, and the two texts are then replaced in a single step, so a
    // percent sign inside a description is not taken for a place marker.
    for (const Codigo& c : codigos)
        linhas << QStringLiteral("SELECT %1 \"Código\", %2 \"Descrição\", %3 \"Tipo documento\" FROM DUAL")
                      .arg(c.codigo)
                      .arg(aspas(QString::fromUtf8(c.descricao)), aspas(QString::fromLatin1(c.tipo)));
    // UNION ALL keeps every row without comparing them. The outer query sorts by the quoted alias,
    // which must be spelled exactly as in the inner SELECTs.
    return QStringLiteral("SELECT /*PRG #6018 */ * FROM (") + linhas.join(QStringLiteral(" UNION ALL ")) +
           QStringLiteral(") GPS ORDER BY \"Tipo documento\"");
}

// The same technique for the branches. The codes are quoted as text, so "001" keeps its zeros.
QString SqlFilialCitiBank() {
    static const std::pair<const char*, const char*> filiais[] = {
        {"001", "SÃO PAULO"}, {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},       {"006", "RECIFE"},
        {"007", "SALVADOR"},  {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
        {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
    };
    QStringList linhas;
    for (const auto& [codigo, filial] : filiais)
        linhas << QStringLiteral("SELECT %1 \"Código\", %2 \"Filial\" FROM DUAL").arg(aspas(QString::fromLatin1(codigo)), aspas(QString::fromUtf8(filial)));
    return linhas.join(QStringLiteral(" UNION ALL "));
}

}  // namespace payables

namespace payables {

std::optional<PaginaPeloCodigoShow> PaginaPagforHsbc(int banco, const QString& c) {
    // Gathers page, caption and control states for one code at show time. The helpers below write
    // into it, and a code without an entry discards it by returning nothing.
    PaginaPeloCodigoShow r;
    auto mostra = [&r](std::initializer_list<const char*> nomes, bool sim) {
        for (const char* n : nomes) r.grupos.visiveis[QString::fromLatin1(n)] = sim;
    };
    auto habilita = [&r](std::initializer_list<const char*> nomes, bool sim) {
        for (const char* n : nomes) r.grupos.habilitados[QString::fromLatin1(n)] = sim;
    };
    // Read-only state is kept apart from the enabled state: the value stays readable but cannot be
    // changed.
    auto leitura = [&r](std::initializer_list<const char*> nomes, bool sim) {
        for (const char* n : nomes) r.somenteLeitura[QString::fromLatin1(n)] = sim;
    };
    if (banco == 237) {
        // DOC and the two TEDs share one page and differ in caption, in whether DBEdit1 is
        // read-only (only "07") and in whether the two controls of the last line are shown ("07"
        // and "08").
        auto doc = [&](const char* legenda, bool valorLeitura, bool hora) {
            r.pagina = QStringLiteral("TabSheet_doc");
            r.legenda = QString::fromUtf8(legenda);
            habilita({"AdrockRadioGroup2", "AdrockRadioGroup3", "AdrockRadioGroup4"}, true);
            r.cliqueDocTed = true;
            leitura({"DBEdit1"}, valorLeitura);
            mostra({"Label2", "AdrockDBDateTimeEdit4"}, hora);
        };
        if (c == QLatin1String("01")) {
            r.pagina = QStringLiteral("TabSheet_cc");
            r.legenda = QStringLiteral("Crédito em Conta Corrente");
            // Matches escolhePagfor, which empties INSTRUCAO for the same item when it is chosen.
            r.esvaziaInstrucao = true;
            mostra({"Label45", "AdrockRadioGroup5"}, true);
            leitura({"DBEdit1"}, false);
            mostra({"Label3", "AdrockDBDateTimeEdit1"}, false);
        } else if (c == QLatin1String("02")) {
            r.pagina = QStringLiteral("TabSheet_ChequeOp");
            leitura({"DBEdit1"}, true);
        } else if (c == QLatin1String("03")) {
            doc("DOC - Documento de Ordem de Crédito", false, false);
        } else if (c == QLatin1String("05")) {
            r.pagina = QStringLiteral("TabSheet_cc");
            r.legenda = QStringLiteral("Crédito em Conta Corrente Real Time");
            // "05" uses the page of "01" with the visibility reversed, so both branches must set
            // both pairs of controls; otherwise one would keep the state left by the other.
            mostra({"Label45", "AdrockRadioGroup5"}, false);
            leitura({"DBEdit1"}, false);
            mostra({"Label3", "AdrockDBDateTimeEdit1"}, true);
        } else if (c == QLatin1String("07")) {
            doc("TED CIP", true, true);
        } else if (c == QLatin1String("08")) {
            doc("TED STR", false, true);
        } else if (c == QLatin1String("31")) {
            r.pagina = QStringLiteral("TabSheet_terceiro");
            leitura({"DBEdit1"}, true);
        } else {
            // A code without a branch of its own, "30" included, changes nothing in the editor.
            return std::nullopt;
        }
        return r;
    }
    if (banco != 399) return std::nullopt;
    // The four controls are shown for "34", the tax, and hidden for the credits, cheque and DOC.
    const auto inss = [&](bool sim) { mostra({"Label17", "DBEdit11", "DBText4", "SpeedButton9"}, sim); };
    // The first argument makes DBEdit7 and DBEdit9 read-only, the second DBEdit8 and DBEdit10.
    // "02" locks the second pair, "05" the first, "07" and "34" both.
    const auto conta = [&](bool agenciaLeitura, bool contaLeitura) {
        leitura({"DBEdit7", "DBEdit9"}, agenciaLeitura);
        leitura({"DBEdit8", "DBEdit10"}, contaLeitura);
    };
    // The page of most HSBC codes; "30" and "31" replace it with the second one.
    r.pagina = QStringLiteral("TabSheet1");
    if (c == QLatin1String("01") || c == QLatin1String("02")) {
        r.legenda = c == QLatin1String("01") ? QStringLiteral("Crédito em Conta Corrente") : QStringLiteral("Crédito Administrativo");
        conta(false, c == QLatin1String("02"));
        leitura({"AdrockDBRadioGroup12", "DBEdit3"}, false);
        inss(false);
    } else if (c == QLatin1String("03")) {
        r.legenda = QStringLiteral("DOC - Documento de Ordem de Crédito");
        conta(false, false);
        habilita({"AdrockRadioGroup3", "AdrockRadioGroup4"}, true);
        leitura({"DBEdit3"}, false);
        inss(false);
    } else if (c == QLatin1String("05")) {
        r.legenda = QStringLiteral("Crédito em Conta Poupança");
        conta(true, false);
        mostra({"AdrockRadioGroup5"}, false);
        leitura({"AdrockDBRadioGroup12", "DBEdit3"}, false);
        inss(false);
    } else if (c == QLatin1String("07")) {
        r.legenda = QStringLiteral("Emissão de Cheque Salário");
        conta(true, true);
        leitura({"AdrockDBRadioGroup12"}, false);
        inss(false);
    } else if (c == QLatin1String("34")) {
        r.legenda = QStringLiteral("Arrecadação de Tributos Federeais");
        conta(true, true);
        leitura({"AdrockDBRadioGroup12"}, true);
        inss(true);
    } else if (c == QLatin1String("30") || c == QLatin1String("31")) {
        // For titles the page and caption are enough; no control state is set, as the fields
        // handled above are those of the first page.
        r.pagina = QStringLiteral("TabSheet2");
        r.legenda = c == QLatin1String("30") ? QStringLiteral("Liquidação de Títulos em Carteira de Cobrança no HSBC")
                                             : QStringLiteral("Liquidação de Títulos em Carteira em outros Bancos");
    } else {
        return std::nullopt;
    }
    return r;
}

}  // namespace payables
