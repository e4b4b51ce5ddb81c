// The payment-modality record's rules without a window: what each bank's chooser
// writes, the checks before post, the title's portfolio value, a new record's value
// and the PIX key entry. Expected values are worked out by hand from the bank tables.

#include <QDate>

#include <gtest/gtest.h>

#include "src/frame/Rotinas.h"
#include "src/payables/ModalidadePagamentoRegras.h"

namespace {

using namespace payables;

// Builds an expected write whose value is not text, such as E("CODIGO_BANCO_FORNECEDOR", 399). A
// bare literal 0 must not be passed: it is also a null pointer constant, so overload resolution
// would pick the const char* version below and the number would be lost. Rows that expect a
// numeric zero therefore spell QVariant(0).
Escrita E(const char* coluna, const QVariant& valor) { return Escrita{QString::fromLatin1(coluna), valor}; }
// A string literal matches this overload exactly, ahead of any conversion to QVariant. The value
// is decoded as UTF-8 so that accented descriptions compare equal, while the plain ASCII column
// name goes through Latin-1. E(c, "") means that an empty text was written, which is a different
// expectation from N(c).
Escrita E(const char* coluna, const char* valor) { return Escrita{QString::fromLatin1(coluna), QString::fromUtf8(valor)}; }
// Expects a write that carries no value, which clears the column. A column that must stay
// untouched gets no entry at all, because the lists are compared whole and an extra write fails
// the row.
Escrita N(const char* coluna) { return Escrita{QString::fromLatin1(coluna), QVariant()}; }

// The three INSS parameter columns cleared together. Their place in a list matters, since QList
// equality is ordered: the Brasil, Real, Unibanco, Citibank and Santander rows expect them first,
// the HSBC rows that have them after the code and description, and the Itau PIX and
// BradescoCnab240 rows at the end.
QList<Escrita> inss() { return {N("ID_PARAMETRO_PAGAMENTO_INSS"), N("CODIGO_PARAMETRO_PAG_INSS"), N("DESCRICAO_PARAMETRO_PAG_INSS")}; }
// The six columns that identify the favoured party's bank and account, cleared as one block. Rows
// use it where the payment does not go to an account typed on the record, such as the Brasil
// payment order "10" and the PIX codes "45" and "47".
QList<Escrita> bancoEConta() {
    return {N("CODIGO_BANCO_FORNECEDOR"), N("BANCO_CREDITO"), N("CODIGO_AGENCIA_FORNECEDOR"),
            N("DIGITO_AGENCIA_FORNECEDOR"), N("CONTA_CORRENTE_FORNECEDOR"), N("DIGITO_CONTA_FORNECEDOR")};
}

// Builds a record holding just the columns listed, so a column left out is absent rather than
// empty. The functions under test see an absent bank or key in the same way as a record where
// nobody has filled it in. If a column is listed twice, the later value replaces the earlier one.
RegistroModalidade R(std::initializer_list<std::pair<const char*, QVariant>> colunas) {
    RegistroModalidade r;
    for (const auto& [c, v] : colunas) r[QString::fromLatin1(c)] = v;
    return r;
}

// Decodes this source's UTF-8 literals for comparison with results. U("") is enough to expect "no
// page" or "no caption", because QString equality treats a null string and an empty one as equal.
QString U(const char* s) { return QString::fromUtf8(s); }

// Text for a failed comparison of write lists. It keeps the order of the writes and prints <null>
// for a cleared column against "" for an emptied one, so the two cases that E and N tell apart can
// also be told apart in the test output.
std::string mostra(const QList<Escrita>& l) {
    std::string s;
    for (const Escrita& e : l)
        s += e.coluna.toStdString() + "=" + (e.valor.isNull() ? std::string("<null>") : '"' + e.valor.toString().toStdString() + '"') + " ";
    return s;
}

// One row of the chooser table: the four inputs of EscolheModalidade, then what it must return.
// The rows are filled by position, so a new field has to go at the end or every row shifts.
struct CasoEscolha {
    const char* nome;
    Escolhedor escolhedor;
    // Zero-based position in the chooser's list, not the payment code. In the BradescoCnab240
    // list, for example, item 31 writes code "25" and item 17 writes "47".
    int item;
    RegistroModalidade registro;
    ContextoEscolha contexto;
    // The exact sequence of writes, repeats included. A new Brasil DARF Simples expects
    // FINALIDADE_DOC twice, "20" as the new record's default and then "98" for the item; applied
    // in order, the column ends at "98".
    QList<Escrita> escritas;
    // An empty page or caption is a real expectation, not a skipped check: choosers that leave the
    // page to the visibility step must return both empty.
    const char* pagina;
    const char* legenda;
    const char* aviso;  // start of the message, or "" for none
};

// Context of a record being created. Everything else keeps its default, so the supplier's PIX key
// and the title's observation play no part in the rows that use it.
ContextoEscolha insercao() {
    ContextoEscolha c;
    c.insercao = true;
    return c;
}

// Runs EscolheModalidade over each chooser and pins its writes, page, caption and warning. Several
// items appear twice, once for a new record and once for a saved one, because the defaults for
// person type, purpose and the like belong to creation and must not overwrite a record that has
// already been saved.
TEST(ModalidadeEscolhas, CadaBancoEscreveOCodigoEOQueOItemImplica) {
    // Left at its defaults, this context stands for a saved record. With it the Brasil DARF
    // Simples item writes the INSS clearing, the code and the description, and none of the "F",
    // "20", "98", "6106" or zero revenue that the same item writes with insercao().
    ContextoEscolha edicao;
    ContextoEscolha pixFornecedor;
    pixFornecedor.chavePixFornecedor = QStringLiteral("12345678909");
    pixFornecedor.tipoChaveFornecedor = QStringLiteral("03");
    // Title carrying an electronic payment observation. It is given to three Santander items: item
    // 5 on bank 33 must raise the warning about it, while items 0 and 1 must return no warning.
    ContextoEscolha comObservacao;
    comObservacao.observacaoPagfor = QStringLiteral("PAGAR ATE AS 10H");

    // Rows that differ in one input show what that input decides. For HSBC item 0 an empty
    // favoured bank becomes 399, while item 3 with bank 1 already filled leaves it alone. HSBC
    // item 7 clears the boleto bank when it is 399 and keeps 237. Real item 4 ends with purpose
    // "22" when PAGAMENTO_FGTS is 1 and "98" when it is 0. Santander item 0 with favoured bank 237
    // both warns and writes 33; with 33 already there it does neither.
    const CasoEscolha casos[] = {
        {"Pagfor crédito em conta, novo", Escolhedor::Pagfor, 0, {}, insercao(),
         {E("MODALIDADE_PAGAMENTO", "01"), E("DESCRICAO_MODALIDADE", "Crédito Conta Corrente"), E("INSTRUCAO", ""),
          E("TIPO_DOCUMENTO", "05")},
         "TabSheet_cc", "Crédito em Conta Corrente", ""},
        {"Pagfor crédito em conta, gravado", Escolhedor::Pagfor, 0, {}, edicao,
         {E("MODALIDADE_PAGAMENTO", "01"), E("DESCRICAO_MODALIDADE", "Crédito Conta Corrente"), E("INSTRUCAO", "")},
         "TabSheet_cc", "Crédito em Conta Corrente", ""},
        {"Pagfor TED CIP, novo", Escolhedor::Pagfor, 4, {}, insercao(),
         {E("MODALIDADE_PAGAMENTO", "07"), E("DESCRICAO_MODALIDADE", "TED CIP"), E("CAMPO_LIVRE", "C")}, "TabSheet_doc", "TED CIP", ""},
        {"Pagfor DDA", Escolhedor::Pagfor, 7, {}, edicao,
         {E("MODALIDADE_PAGAMENTO", "30"), E("DESCRICAO_MODALIDADE", "Rastreamento de Titulo (DDA)")}, "TabDDA",
         "Rastreamento de Titulos (DDA)", ""},
        {"HSBC crédito, banco vazio vira 399", Escolhedor::HSBC, 0, {}, insercao(),
         QList<Escrita>{E("MODALIDADE_PAGAMENTO", "01"), E("DESCRICAO_MODALIDADE", "Crédito Conta Corrente")} + inss() +
             QList<Escrita>{E("TIPO_CONTA", "1"), E("CODIGO_BANCO_FORNECEDOR", 399)},
         "TabSheet1", "Crédito em Conta Corrente", ""},
        {"HSBC poupança mantém o banco informado", Escolhedor::HSBC, 3, R({{"CODIGO_BANCO_FORNECEDOR", 1}}), edicao,
         QList<Escrita>{E("MODALIDADE_PAGAMENTO", "05"), E("DESCRICAO_MODALIDADE", "Crédito em Conta Poupança")} + inss() +
             QList<Escrita>{E("TIPO_CONTA", "2")},
         "TabSheet1", "Crédito em Conta Poupança", ""},
        {"HSBC tributos federais", Escolhedor::HSBC, 5, R({{"CODIGO_BANCO_FORNECEDOR", 399}}), edicao,
         {E("MODALIDADE_PAGAMENTO", "34"), E("DESCRICAO_MODALIDADE", "Arrecadação de Tributos Federais"), E("FINALIDADE_DOC", "95")},
         "TabSheet1", "Arrecadação de Tributos Federeais", ""},
        {"HSBC outros bancos limpa o banco 399 do boleto", Escolhedor::HSBC, 7, R({{"CODIGO_BANCO", 399}}), edicao,
         {E("MODALIDADE_PAGAMENTO", "31"), E("DESCRICAO_MODALIDADE", "Liquidação de Títulos em Carteira em outros Bancos"),
          N("CODIGO_BANCO"), E("TIPO_CONTA", "1"), E("FINALIDADE_DOC", "1")},
         "TabSheet2", "Liquidação de Títulos em Carteira de Cobrança em outros Bancos", ""},
        {"HSBC outros bancos mantém outro banco do boleto", Escolhedor::HSBC, 7, R({{"CODIGO_BANCO", 237}}), edicao,
         {E("MODALIDADE_PAGAMENTO", "31"), E("DESCRICAO_MODALIDADE", "Liquidação de Títulos em Carteira em outros Bancos"),
          E("TIPO_CONTA", "1"), E("FINALIDADE_DOC", "1")},
         "TabSheet2", "Liquidação de Títulos em Carteira de Cobrança em outros Bancos", ""},
        {"HSBC item em branco", Escolhedor::HSBC, 8, {}, edicao, {}, "", "", ""},
        {"Brasil fora do banco 1 não escreve", Escolhedor::Brasil, 0, R({{"CODIGO_BANCO_MODALIDADE", 356}}), insercao(), {}, "", "", ""},
        {"Brasil crédito em conta, novo", Escolhedor::Brasil, 0, R({{"CODIGO_BANCO_MODALIDADE", 1}}), insercao(),
         inss() + QList<Escrita>{E("TIPO_PESSOA_FAVORECIDO", "F"), E("FINALIDADE_DOC", "20"), E("MODALIDADE_PAGAMENTO", "01"),
                                 E("DESCRICAO_MODALIDADE", "Crédito em Conta Corrente"), E("CODIGO_BANCO_FORNECEDOR", 1),
                                 N("TIPO_CONTRIBUINTE"), N("ID_CONTRIBUINTE")},
         "", "", ""},
        {"Brasil DARF Simples, novo", Escolhedor::Brasil, 11, R({{"CODIGO_BANCO_MODALIDADE", 1}}), insercao(),
         inss() + QList<Escrita>{E("TIPO_PESSOA_FAVORECIDO", "F"), E("FINALIDADE_DOC", "20"), E("MODALIDADE_PAGAMENTO", "18"),
                                 E("DESCRICAO_MODALIDADE", "Tributo - DARF Simples"), E("FINALIDADE_DOC", "98"),
                                 E("CODIGO_RECEITA_TRIBUTO", "6106"), E("VALOR_RECEITA_BRUTA_ACUMULADA", QVariant(0))},
         "", "", ""},
        {"Brasil DARF Simples, gravado", Escolhedor::Brasil, 11, R({{"CODIGO_BANCO_MODALIDADE", 1}}), edicao,
         inss() + QList<Escrita>{E("MODALIDADE_PAGAMENTO", "18"), E("DESCRICAO_MODALIDADE", "Tributo - DARF Simples")}, "", "", ""},
        {"Brasil OP à disposição limpa banco e conta", Escolhedor::Brasil, 5, R({{"CODIGO_BANCO_MODALIDADE", 1}}), edicao,
         inss() + QList<Escrita>{E("MODALIDADE_PAGAMENTO", "10"), E("DESCRICAO_MODALIDADE", "OP à disposição")} + bancoEConta(), "", "",
         ""},
        {"Real contas com FGTS", Escolhedor::Real, 4, R({{"PAGAMENTO_FGTS", 1}}), insercao(),
         inss() + QList<Escrita>{E("TIPO_PESSOA_FAVORECIDO", "F"), E("TIPO_CONTRIBUINTE", "2"), E("FINALIDADE_DOC", "20"),
                                 E("MODALIDADE_PAGAMENTO", "11"),
                                 E("DESCRICAO_MODALIDADE", "Pagamento de Contas e Tributos com Código de Barras"),
                                 E("FINALIDADE_DOC", "22")},
         "", "", ""},
        {"Real contas sem FGTS", Escolhedor::Real, 4, R({{"PAGAMENTO_FGTS", 0}}), insercao(),
         inss() + QList<Escrita>{E("TIPO_PESSOA_FAVORECIDO", "F"), E("TIPO_CONTRIBUINTE", "2"), E("FINALIDADE_DOC", "20"),
                                 E("MODALIDADE_PAGAMENTO", "11"),
                                 E("DESCRICAO_MODALIDADE", "Pagamento de Contas e Tributos com Código de Barras"),
                                 E("FINALIDADE_DOC", "98")},
         "", "", ""},
        {"Real tributo esvazia o favorecido", Escolhedor::Real, 5, {}, edicao,
         inss() + QList<Escrita>{E("MODALIDADE_PAGAMENTO", "16"), E("DESCRICAO_MODALIDADE", "Tributo - DARF Normal"),
                                 E("RAZAO_SOCIAL_FAVORECIDO", ""), E("TIPO_PESSOA_FAVORECIDO", "")},
         "", "", ""},
        {"Real DPVAT", Escolhedor::Real, 14, {}, edicao,
         inss() + QList<Escrita>{E("MODALIDADE_PAGAMENTO", "27"), E("DESCRICAO_MODALIDADE", "Tributo - DPVAT SP"),
                                 E("RAZAO_SOCIAL_FAVORECIDO", ""), E("TIPO_PESSOA_FAVORECIDO", ""), E("FINALIDADE_DOC", "22"),
                                 E("NUMERO_PARCELA_NOTIFICACAO", "5")},
         "", "", ""},
        {"Real próprio banco mantém o favorecido", Escolhedor::Real, 15, {}, edicao,
         inss() + QList<Escrita>{E("MODALIDADE_PAGAMENTO", "30"), E("DESCRICAO_MODALIDADE", "Liquidação de Títulos do Próprio Banco"),
                                 E("FINALIDADE_DOC", "98")},
         "", "", ""},
        {"Unibanco OCT", Escolhedor::Unibanco, 2, {}, edicao,
         inss() + QList<Escrita>{E("MODALIDADE_PAGAMENTO", "03"),
                                 E("DESCRICAO_MODALIDADE", "OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial"),
                                 N("TIPO_CONTRIBUINTE"), N("ID_CONTRIBUINTE"), E("FINALIDADE_DOC", ""),
                                 E("CODIGO_BANCO_FORNECEDOR", 409)},
         "", "", ""},
        {"Unibanco DARF Simples, novo", Escolhedor::Unibanco, 6, {}, insercao(),
         inss() + QList<Escrita>{E("TIPO_PESSOA_FAVORECIDO", "F"), E("CODIGO_COMPENSACAO", "5"), E("MODALIDADE_PAGAMENTO", "05"),
                                 E("DESCRICAO_MODALIDADE", "Tributo - DARF Simples"), E("TIPO_CONTRIBUINTE", "1"),
                                 E("FINALIDADE_DOC", "6"), E("CODIGO_RECEITA_TRIBUTO", "6106")},
         "", "", ""},
        {"Citibank cheque administrativo mantém a filial", Escolhedor::Citibank, 2, {}, edicao,
         inss() + QList<Escrita>{N("FINALIDADE_DOC"), N("CODIGO_COMPENSACAO"), E("MODALIDADE_PAGAMENTO", "073"),
                                 E("DESCRICAO_MODALIDADE", "Cheque administrativo")},
         "", "", ""},
        {"Citibank DOC limpa a filial", Escolhedor::Citibank, 0, {}, edicao,
         inss() + QList<Escrita>{N("FINALIDADE_DOC"), N("CODIGO_COMPENSACAO"), E("MODALIDADE_PAGAMENTO", "071"),
                                 E("DESCRICAO_MODALIDADE", "DOC COMPE"), N("CODIGO_FILIAL")},
         "", "", ""},
        {"Itaú PIX traz a chave do fornecedor", Escolhedor::Itau, 21, {}, pixFornecedor,
         QList<Escrita>{E("MODALIDADE_PAGAMENTO", "45"), E("DESCRICAO_MODALIDADE", "PIX TRANSFERÊNCIA"), E("CHAVE_PIX", "12345678909"),
                        E("TIPO_CHAVE", "03")} +
             bancoEConta() + QList<Escrita>{N("PIX_QRCODE"), E("FINALIDADE_DOC", "20")} + inss(),
         "tbPIX", "", ""},
        {"Itaú PIX mantém a chave digitada", Escolhedor::Itau, 21,
         R({{"CHAVE_PIX", QStringLiteral("A@B.COM")}, {"TIPO_CHAVE", QStringLiteral("02")}}), pixFornecedor,
         QList<Escrita>{E("MODALIDADE_PAGAMENTO", "45"), E("DESCRICAO_MODALIDADE", "PIX TRANSFERÊNCIA")} + bancoEConta() +
             QList<Escrita>{N("PIX_QRCODE"), E("FINALIDADE_DOC", "20")} + inss(),
         "tbPIX", "", ""},
        {"Itaú DARF mantém o parâmetro INSS", Escolhedor::Itau, 8, {}, edicao,
         {E("MODALIDADE_PAGAMENTO", "16"), E("DESCRICAO_MODALIDADE", "DARF NORMAL")}, "", "", ""},
        {"Santander crédito exige conta no banco", Escolhedor::Santander, 0, R({{"CODIGO_BANCO_FORNECEDOR", 237}}), edicao,
         inss() + QList<Escrita>{E("MODALIDADE_PAGAMENTO", "01"), E("DESCRICAO_MODALIDADE", "Crédito em Conta Corrente"),
                                 E("CODIGO_COMPENSACAO", "000"), E("CODIGO_BANCO_FORNECEDOR", 33)},
         "", "", "Atenção !\r\n\r\nÉ necessário que o fornecedor"},
        {"Santander crédito com conta no banco", Escolhedor::Santander, 0, R({{"CODIGO_BANCO_FORNECEDOR", 33}}), comObservacao,
         inss() + QList<Escrita>{E("MODALIDADE_PAGAMENTO", "01"), E("DESCRICAO_MODALIDADE", "Crédito em Conta Corrente"),
                                 E("CODIGO_COMPENSACAO", "000")},
         "", "", ""},
        {"Santander DARF avisa da observação", Escolhedor::Santander, 5, R({{"CODIGO_BANCO_MODALIDADE", 33}}), comObservacao,
         inss() + QList<Escrita>{E("MODALIDADE_PAGAMENTO", "16"), E("DESCRICAO_MODALIDADE", "Tributo - DARF Normal")}, "", "",
         "Atenção! O Título possui observação Pagamento Eletrônico"},
        {"Santander DOC leva a observação", Escolhedor::Santander, 1, {}, comObservacao,
         inss() + QList<Escrita>{E("MODALIDADE_PAGAMENTO", "03"),
                                 E("DESCRICAO_MODALIDADE", "Transferências para outros bancos (DOC, TED CIP e TED STR)"),
                                 E("CODIGO_COMPENSACAO", "700")},
         "", "", ""},
        {"Bradesco CNAB 240 IPVA", Escolhedor::BradescoCnab240, 31, {}, edicao,
         QList<Escrita>{E("MODALIDADE_PAGAMENTO", "25"), E("DESCRICAO_MODALIDADE", "Tributo - IPVA\t")} + inss(), "", "", ""},
        {"Bradesco CNAB 240 cadastro de favorecidos", Escolhedor::BradescoCnab240, 0, {}, insercao(),
         QList<Escrita>{E("TIPO_PESSOA_FAVORECIDO", "F"), E("TIPO_CONTRIBUINTE", "2"), E("FINALIDADE_DOC", "01"),
                        E("MODALIDADE_PAGAMENTO", "99"), E("DESCRICAO_MODALIDADE", "Cadastro de favorecidos \t")} +
             inss(),
         "", "", ""},
        {"Bradesco CNAB 240 QR-code", Escolhedor::BradescoCnab240, 17, {}, edicao,
         QList<Escrita>{E("MODALIDADE_PAGAMENTO", "47"), E("DESCRICAO_MODALIDADE", "Pix QR-CODE")} + bancoEConta() +
             QList<Escrita>{N("TIPO_CHAVE"), N("CHAVE_PIX")} + inss(),
         "TabPix", "", ""},
    };
    // One loop serves all choosers, and SCOPED_TRACE puts the row's name into any failure below
    // it. The checks are EXPECT, so a wrong row does not hide the ones after it.
    for (const CasoEscolha& c : casos) {
        SCOPED_TRACE(c.nome);
        const EscolhaModalidade e = EscolheModalidade(c.escolhedor, c.item, c.registro, c.contexto);
        // Compares content and order together. A chooser that writes the right columns in another
        // order fails here, which matters because a later write to the same column replaces an
        // earlier one.
        EXPECT_EQ(e.escritas, c.escritas) << mostra(e.escritas);
        EXPECT_EQ(e.pagina, U(c.pagina));
        EXPECT_EQ(e.legenda, U(c.legenda));
        // The expected warning is only the start of the message, so the rest of its text is free
        // to vary. An empty expectation is stricter: it demands that no warning be returned. The
        // test reads the first character, so the field must be "" and never a null pointer.
        if (*c.aviso) {
            EXPECT_TRUE(e.aviso.startsWith(U(c.aviso))) << e.aviso.toStdString();
        } else {
            EXPECT_TRUE(e.aviso.isEmpty()) << e.aviso.toStdString();
        }
    }
}

// Covers the results that the chooser table does not look at: the three requests to the caller
// (run the visibility step, look up the favoured bank's name, read the favoured bank again) and
// the position of items in the lists.
TEST(ModalidadeEscolhas, VisibilidadeNomeDoBancoEReleituraSantander) {
    // The Pagfor and HSBC choosers set their own pages; the others run the visibility.
    EXPECT_FALSE(EscolheModalidade(Escolhedor::Pagfor, 0, {}, {}).visibilidade);
    EXPECT_FALSE(EscolheModalidade(Escolhedor::HSBC, 0, {}, {}).visibilidade);
    // The bank here is 237, not 1. The table above shows that the Brasil chooser writes nothing
    // outside bank 1, yet the visibility step must still be requested, so skipping the writes must
    // not become an early return without the flag.
    EXPECT_TRUE(EscolheModalidade(Escolhedor::Brasil, 0, R({{"CODIGO_BANCO_MODALIDADE", 237}}), {}).visibilidade);
    EXPECT_TRUE(EscolheModalidade(Escolhedor::Itau, 0, {}, {}).visibilidade);
    // Pagfor "Título de Terceiro" looks the favoured bank's name up only when one is set.
    EXPECT_TRUE(EscolheModalidade(Escolhedor::Pagfor, 6, R({{"CODIGO_BANCO_FORNECEDOR", 341}}), {}).nomeBancoFavorecido);
    // The same item with no favoured bank on the record: there is no code to look up, so no lookup
    // may be requested.
    EXPECT_FALSE(EscolheModalidade(Escolhedor::Pagfor, 6, {}, {}).nomeBancoFavorecido);
    // Santander reads the favoured bank again for every item but the first, on its own bank.
    EXPECT_TRUE(EscolheModalidade(Escolhedor::Santander, 4, R({{"CODIGO_BANCO_MODALIDADE", 33}}), {}).releBancoFavorecido);
    // This and the next check each break one half of the condition. Item 0 on bank 33 fails on the
    // item, and item 4 on bank 341 fails on the bank; item 4 on bank 33 is the combination that
    // asks for the second read.
    EXPECT_FALSE(EscolheModalidade(Escolhedor::Santander, 0, R({{"CODIGO_BANCO_MODALIDADE", 33}}), {}).releBancoFavorecido);
    EXPECT_FALSE(EscolheModalidade(Escolhedor::Santander, 4, R({{"CODIGO_BANCO_MODALIDADE", 341}}), {}).releBancoFavorecido);
    // The sorted Bradesco list: positions do not follow the codes.
    const auto& bradesco = ItensModalidade(Escolhedor::BradescoCnab240);
    // Pins two positions of the sorted list. Item 12 holds code "30" and item 31 holds "25", so
    // inserting or re-sorting an entry silently changes which code an item number selects. The
    // BradescoCnab240 rows above rely on the same positions.
    EXPECT_EQ(bradesco[12].codigo, QStringLiteral("30"));
    EXPECT_EQ(bradesco[12].texto, U("Liquidação de Títulos do Próprio Banco"));
    EXPECT_EQ(bradesco[31].codigo, QStringLiteral("25"));
    // A position past the end of the list must give an empty result, without even the INSS
    // clearing. The Brasil test with item -1 further down expects something else for its chooser:
    // clearing and defaults without a code.
    EXPECT_TRUE(EscolheModalidade(Escolhedor::Itau, 99, {}, {}).escritas.isEmpty());
    // A code without its leading zero still finds "01" in the comma-separated list. The next line
    // is the negative side: "45" is not reported as present in "01,03,47".
    EXPECT_TRUE(CodigoNaLista(QStringLiteral("1"), QStringLiteral("01,11")));
    EXPECT_FALSE(CodigoNaLista(QStringLiteral("45"), QStringLiteral("01,03,47")));
}

// One row for ChecaFavorecidoEPix: the record, the setting that turns the document check on, and
// the refusal and writes expected from it.
struct CasoAntes {
    const char* nome;
    RegistroModalidade registro;
    // Passed as the second argument. It governs the CPF/CNPJ check of the favoured party; the PIX
    // rows set it to false and still expect their refusals, so the PIX rules do not depend on it.
    bool validar;
    const char* recusa;  // "" when the record passes
    // Compared only when a refusal is expected. In rows that pass, the Aviso written here is a
    // filler and says nothing about the result.
    TipoDialogo tipo;
    // Checked for refused records too. The row for bank 341 without a service type expects the
    // refusal and also TIPO_CONTA rewritten from "2" to "02", so the normalisation comes out even
    // when the record is turned away.
    QList<Escrita> escritas;
};

// Messages are compared in full, including the \r\n, so any change of wording in the rules has to
// be repeated here. This variant lists the account type as required and belongs to bank 237; the
// bank 341 row spells out its own text without that field.
const char* kM45a = "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!";
// The code "47" pair works the same way. Bank 237 asks for the account type as well and gets this
// text, while bank 341 does not ask for it and gets the shorter one that follows.
const char* kM47a = "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!";
const char* kM47b = "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!";
// This text and the CPF/CNPJ one below are shared with the PIX key test, which expects the same
// wording when the user leaves the key field as when the record is checked before it is saved.
const char* kEmail = "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
const char* kCpfCnpj = "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";

// PIX transfer record, code "45", with all four required fields present. An empty argument gives a
// column holding an empty text, not a missing column, so these rows test blank input; the
// missing-column case is covered by the code "47" rows built with R.
RegistroModalidade pix(int banco, const char* tipoChave, const char* chave, const char* tipoConta, const char* finalidade) {
    return R({{"CODIGO_BANCO_MODALIDADE", banco},
              {"MODALIDADE_PAGAMENTO", QStringLiteral("45")},
              {"TIPO_CHAVE", U(tipoChave)},
              {"CHAVE_PIX", U(chave)},
              {"TIPO_CONTA", U(tipoConta)},
              {"FINALIDADE_DOC", U(finalidade)}});
}

// Record with a favoured party whose name is always filled in, so the document check has something
// to work on. Bank, code and purpose decide whether the document is examined, and pessoa decides
// whether it is read as a CPF or a CNPJ.
RegistroModalidade favorecido(int banco, const char* modalidade, const char* pessoa, const char* documento, const char* finalidade = "") {
    return R({{"CODIGO_BANCO_MODALIDADE", banco},
              {"MODALIDADE_PAGAMENTO", U(modalidade)},
              {"RAZAO_SOCIAL_FAVORECIDO", QStringLiteral("FAVORECIDO LTDA")},
              {"TIPO_PESSOA_FAVORECIDO", U(pessoa)},
              {"CNPJ_CPF_FAVORECIDO", U(documento)},
              {"FINALIDADE_DOC", U(finalidade)}});
}

// Drives ChecaFavorecidoEPix through two groups of rules: the required PIX fields and key format
// for codes "45" and "47", and the favoured party's document. The second group is mostly about
// exemptions, where a bad CPF must pass because the bank, code or purpose takes the record out of
// the check.
TEST(ModalidadeAntesGravar, PixEFavorecidoPorBanco) {
    // Wrong in the last check digit only. By the CPF rule the base 529982247 gives the weighted
    // sum 295, remainder 9, first digit 2; then 347, remainder 6, second digit 5. The valid number
    // ends in 25 and this one in 26, so length and digits look right and only the checksum can
    // refuse it.
    const char* cpfRuim = "52998224726";
    // The CPF/CNPJ key is measured by its trimmed length. "123.456.789-09" has 11 digits and 3
    // marks, 14 characters, and passes; " 12345678909 " is 11 without its blanks and passes; 12
    // characters are refused. The 341 row with code "45" and a bad CPF carries no PIX fields at
    // all yet expects the CPF message, which fixes the order of the two checks. A name without a
    // document is refused, but a blank name without a document passes.
    const CasoAntes casos[] = {
        {"237: tipo sem chave", pix(237, "01", "", "01", "01"), false, "O tipo de chave está marcado, necessário informar a chave pix.",
         TipoDialogo::Aviso, {}},
        {"237: e-mail sem arroba", pix(237, "02", "fulano.com", "01", "01"), false, kEmail, TipoDialogo::Erro, {}},
        {"237: CPF/CNPJ de 14 com pontuação", pix(237, "03", "123.456.789-09", "01", "01"), false, "", TipoDialogo::Aviso, {}},
        {"237: CPF de 11 entre brancos", pix(237, "03", " 12345678909 ", "01", "01"), false, "", TipoDialogo::Aviso, {}},
        {"237: 12 caracteres", pix(237, "03", "123456789012", "01", "01"), false, kCpfCnpj, TipoDialogo::Erro, {}},
        {"237: tipo de conta 1 vira 01", pix(237, "04", "abc", "1", "01"), false, "", TipoDialogo::Aviso, {E("TIPO_CONTA", "01")}},
        {"237: sem tipo de conta", pix(237, "04", "abc", "", "01"), false, kM45a, TipoDialogo::Aviso, {}},
        {"341: sem tipo de conta passa", pix(341, "04", "abc", "", "20"), false, "", TipoDialogo::Aviso, {}},
        {"341: sem serviço", pix(341, "04", "abc", "2", ""), false,
         "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!",
         TipoDialogo::Aviso, {E("TIPO_CONTA", "02")}},
        {"237: QR-code sem texto", R({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", QStringLiteral("47")},
                                      {"TIPO_CONTA", QStringLiteral("2")}, {"FINALIDADE_DOC", QStringLiteral("01")}}),
         false, kM47a, TipoDialogo::Aviso, {E("TIPO_CONTA", "02")}},
        {"341: QR-code sem serviço", R({{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", QStringLiteral("47")},
                                         {"PIX_QRCODE", QStringLiteral("000201")}}),
         false, kM47b, TipoDialogo::Aviso, {}},
        {"341: QR-code completo", R({{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", QStringLiteral("47")},
                                      {"PIX_QRCODE", QStringLiteral("000201")}, {"FINALIDADE_DOC", QStringLiteral("20")}}),
         false, "", TipoDialogo::Aviso, {}},
        {"399 com finalidade 22 não confere", favorecido(399, "34", "F", cpfRuim, "22"), true, "", TipoDialogo::Aviso, {}},
        {"399 confere o CPF", favorecido(399, "01", "F", cpfRuim, "1"), true, "CPF do Favorecido inválido !", TipoDialogo::Erro, {}},
        {"1 com DARF não confere", favorecido(1, "16", "F", cpfRuim), true, "", TipoDialogo::Aviso, {}},
        {"1 confere o CNPJ", favorecido(1, "01", "J", "11222333000182"), true, "CNPJ do Favorecido inválido !", TipoDialogo::Erro, {}},
        {"1 com CNPJ certo", favorecido(1, "01", "J", "11.222.333/0001-81"), true, "", TipoDialogo::Aviso, {}},
        {"275 com IPVA não confere", favorecido(275, "25", "F", cpfRuim), true, "", TipoDialogo::Aviso, {}},
        {"409 com GPS não confere", favorecido(409, "07", "F", cpfRuim), true, "", TipoDialogo::Aviso, {}},
        {"409 confere", favorecido(409, "01", "F", cpfRuim), true, "CPF do Favorecido inválido !", TipoDialogo::Erro, {}},
        {"341 confere antes do PIX", favorecido(341, "45", "F", cpfRuim), true, "CPF do Favorecido inválido !", TipoDialogo::Erro, {}},
        {"341 com IPTU não confere", favorecido(341, "19", "F", cpfRuim), true, "", TipoDialogo::Aviso, {}},
        {"configuração desligada", favorecido(237, "01", "F", cpfRuim), false, "", TipoDialogo::Aviso, {}},
        {"nome sem documento", favorecido(237, "01", "F", ""), true, "CPF do Favorecido inválido !", TipoDialogo::Erro, {}},
        {"sem nome nem documento", R({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", QStringLiteral("01")},
                                      {"RAZAO_SOCIAL_FAVORECIDO", QStringLiteral("  ")}}),
         true, "", TipoDialogo::Aviso, {}},
        {"outro banco não confere aqui", favorecido(756, "01", "F", cpfRuim), true, "", TipoDialogo::Aviso, {}},
    };
    for (const CasoAntes& c : casos) {
        SCOPED_TRACE(c.nome);
        // No window and no database take part: the decision comes back as data, with the columns
        // to write and an optional refusal.
        const Decisao d = ChecaFavorecidoEPix(c.registro, c.validar);
        // Compared before the branch on the refusal so that it holds for both outcomes. Most rows
        // expect an empty list, which shows that the check does not touch the record unless the
        // account type needs its leading zero.
        EXPECT_EQ(d.escritas, c.escritas) << mostra(d.escritas);
        if (*c.recusa) {
            // ASSERT rather than EXPECT, because the next lines read through the optional and an
            // empty one must not be dereferenced. The price is that a missing refusal ends the
            // whole test and the later rows are not run.
            ASSERT_TRUE(d.recusa.has_value());
            EXPECT_EQ(d.recusa->mensagem, U(c.recusa));
            EXPECT_EQ(d.recusa->tipo, c.tipo);
        } else {
            // The streamed message is evaluated only when the expectation fails, and it fails
            // exactly when a refusal is present, so reading through the optional here never meets
            // an empty one.
            EXPECT_FALSE(d.recusa.has_value()) << d.recusa->mensagem.toStdString();
        }
    }
}

// One row for ChecaValoresEContas. Besides the refusal and the writes it names the control that
// should receive the focus, which the favoured party table above does not check.
struct CasoValores {
    const char* nome;
    RegistroModalidade registro;
    ContextoGravacao contexto;
    const char* recusa;
    TipoDialogo tipo;
    // Control to focus after a refusal, "" when none is named. The ceiling rows expect DBEdit1 and
    // the boleto value row DBComboBox1; the remaining refusals leave it empty.
    const char* foco;
    QList<Escrita> escritas;
};

// Title amounts for one row. The arguments are the net value, the total already recorded, the part
// of it already paid, whether the record is new, and this record's old value. The defaults
// describe a first record on a title, so titulo(1000) keeps the ceiling out of the way of rows
// that test something else with a value of 10.
ContextoGravacao titulo(double liquido, double total = 0, double baixada = 0, bool insercao = true, double antigo = 0) {
    ContextoGravacao c;
    c.insercao = insercao;
    c.valorTotal = total;
    c.valorModalidadeBaixada = baixada;
    c.valorAntigo = antigo;
    c.valorLiquido = liquido;
    // Three different amounts, so a row shows which one the boleto value is compared with. 120 and
    // 110.004 are accepted, matching the updated and the open amount after rounding to cents,
    // while 119.99 matches neither and is refused.
    c.valorTitulo = 100;
    c.valorAberto = 110;
    c.valorAtualizado = 120;
    return c;
}

// Same amounts as titulo(1000), with the layout switched to CNAB 240. Pairs of rows for bank 237
// and code "11" differ only in this: without the layout a missing barcode passes, with it the
// record is refused.
ContextoGravacao cnab240() {
    ContextoGravacao c = titulo(1000);
    c.leiautePagfor = QStringLiteral("CNAB 240");
    return c;
}

// Turns on the document check inside ChecaValoresEContas. The other rows leave it at its default,
// so their records need no favoured party.
ContextoGravacao validando() {
    ContextoGravacao c = titulo(1000);
    c.validarCnpjCpf = true;
    return c;
}

// Record for the value and account rules. The extra columns go in first and the three fixed ones
// after them, so a bank, code or VALOR repeated in mais would be overwritten. A bank of 0 leaves
// the column out entirely, which is how the row that expects the "inform the bank" refusal is
// built.
RegistroModalidade reg(int banco, const char* modalidade, double valor, std::initializer_list<std::pair<const char*, QVariant>> mais = {}) {
    RegistroModalidade r = R(mais);
    if (banco) r[QStringLiteral("CODIGO_BANCO_MODALIDADE")] = banco;
    r[QStringLiteral("MODALIDADE_PAGAMENTO")] = U(modalidade);
    r[QStringLiteral("VALOR")] = valor;
    return r;
}

// Exercises ChecaValoresEContas: the ceiling on the amount, the boleto value against the title,
// the check digits of the account, which banks may pay which, the fields the CNAB 240 layout
// requires and the columns that are cleared for some codes.
TEST(ModalidadeAntesGravar, TetoBoletoContasEBancos) {
    const char* teto = "O valor a pagar não pode ser maior que o valor do título!";
    // Expected on bank 399 for codes "01" and "34" when the favoured bank is not 399. The row with
    // no favoured bank at all expects it too, so an empty bank counts as a different one.
    const char* mesmo = "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco";
    // The opposite rule, for code "03" on bank 399: a favoured account at 399 is refused and one
    // at 237 passes.
    const char* diferentes = "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes";
    // First of the three CNAB 240 requirements. The rows add one field at a time, barcode, then
    // due date, then payment date, and each expects the message for the next missing one, which
    // fixes the order of the checks.
    const char* barras = "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.";
    // One date serves as both due date and payment date. The rows using it ask only whether the
    // columns are filled, so its value has no bearing on the result.
    const QDate dia(2026, 12, 18);
    // Some rows pass because a rule is skipped. A boleto value of 0 is not compared with the
    // title, and neither is 119 when the favoured bank is 33. An empty CODIGO_BANCO is filled with
    // the record's own bank, 237 or 756, while 341 already there is kept. Bank 33 drops the
    // barcode for code "03" and keeps it for "31". Bank 756 clears the tax reference and INSS
    // columns for "03" but not for "16", and still checks the favoured document on "16", a code
    // that exempts bank 1.
    const CasoValores casos[] = {
        // Net 100.00 against 100.004 rounds to 100.00 and passes; 100.006 rounds to 100.01.
        {"teto arredondado passa", reg(1, "30", 100.004), titulo(100), "", TipoDialogo::Aviso, "", {}},
        {"teto arredondado recusa", reg(1, "30", 100.006), titulo(100), teto, TipoDialogo::Aviso, "DBEdit1", {}},
        // Edit: 150 recorded with this record's old 50, now 60: 160 against 155, then 160.
        {"edição conta só a diferença, recusa", reg(1, "30", 60), titulo(155, 150, 0, false, 50), teto, TipoDialogo::Aviso, "DBEdit1", {}},
        {"edição conta só a diferença, passa", reg(1, "30", 60), titulo(160, 150, 0, false, 50), "", TipoDialogo::Aviso, "", {}},
        // 150 recorded of which 100 already paid: a new 50 fills 100 exactly, 80 does not fit.
        {"baixados não contam", reg(1, "30", 50), titulo(100, 150, 100), "", TipoDialogo::Aviso, "", {}},
        {"baixados não contam, excesso", reg(1, "30", 80), titulo(100, 150, 100), teto, TipoDialogo::Aviso, "DBEdit1", {}},
        {"boleto igual ao atualizado", reg(1, "31", 10, {{"VALOR_DOCUMENTO", 120.0}}), titulo(1000), "", TipoDialogo::Aviso, "", {}},
        {"boleto igual ao aberto", reg(1, "31", 10, {{"VALOR_DOCUMENTO", 110.004}}), titulo(1000), "", TipoDialogo::Aviso, "", {}},
        {"boleto diferente", reg(1, "31", 10, {{"VALOR_DOCUMENTO", 119.99}}), titulo(1000),
         "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!", TipoDialogo::Aviso,
         "DBComboBox1", {}},
        {"boleto zero", reg(1, "31", 10, {{"VALOR_DOCUMENTO", 0.0}}), titulo(1000), "", TipoDialogo::Aviso, "", {}},
        {"boleto de favorecido no 33", reg(1, "31", 10, {{"VALOR_DOCUMENTO", 119.0}, {"CODIGO_BANCO_FORNECEDOR", 33}}), titulo(1000), "",
         TipoDialogo::Aviso, "", {}},
        // 0001234: 5+8+9+8 = 30, remainder 8, digit 3; 0012345: 6+10+12+12+10 = 50, remainder 6, digit 5.
        {"Bradesco calcula os dígitos",
         reg(237, "31", 10, {{"CODIGO_BANCO_FORNECEDOR", 237}, {"CODIGO_AGENCIA_FORNECEDOR", QStringLiteral("1234")},
                             {"CONTA_CORRENTE_FORNECEDOR", QStringLiteral("12345")}}),
         titulo(1000), "", TipoDialogo::Aviso, "", {E("DIGITO_AGENCIA_FORNECEDOR", "3"), E("DIGITO_CONTA_FORNECEDOR", "5")}},
        {"Bradesco conta com traço",
         reg(237, "31", 10, {{"CODIGO_BANCO_FORNECEDOR", 237}, {"CONTA_CORRENTE_FORNECEDOR", QStringLiteral("123-4")}}), titulo(1000),
         "Atenção! A Conta Corrente informada(123-4) possui caracteres especiais. Verifique o cadastro de Entidades!",
         TipoDialogo::Aviso, "", {}},
        {"sem banco", reg(0, "01", 10), titulo(1000), "É necessário informar o Banco! ", TipoDialogo::Erro, "", {}},
        {"HSBC mesmo banco", reg(399, "01", 10, {{"CODIGO_BANCO_FORNECEDOR", 237}}), titulo(1000), mesmo, TipoDialogo::Aviso, "", {}},
        {"HSBC mesmo banco sem favorecido", reg(399, "34", 10), titulo(1000), mesmo, TipoDialogo::Aviso, "", {}},
        {"HSBC bancos diferentes", reg(399, "03", 10, {{"CODIGO_BANCO_FORNECEDOR", 399}}), titulo(1000), diferentes, TipoDialogo::Aviso,
         "", {}},
        {"HSBC DOC para outro banco", reg(399, "03", 10, {{"CODIGO_BANCO_FORNECEDOR", 237}}), titulo(1000), "", TipoDialogo::Aviso, "", {}},
        {"Unibanco fora do 409", reg(409, "02", 10, {{"CODIGO_BANCO_FORNECEDOR", 341}}), titulo(1000),
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.", TipoDialogo::Aviso, "", {}},
        {"Unibanco no 409", reg(409, "02", 10, {{"CODIGO_BANCO_FORNECEDOR", 409}}), titulo(1000), "", TipoDialogo::Aviso, "", {}},
        {"Santander DOC perde o código de barras", reg(33, "03", 10, {{"CODIGO_BARRA_BOLETO", QStringLiteral("2379")}}), titulo(1000), "",
         TipoDialogo::Aviso, "", {N("CODIGO_BARRA_BOLETO")}},
        {"Santander boleto mantém", reg(33, "31", 10, {{"CODIGO_BARRA_BOLETO", QStringLiteral("2379")}}), titulo(1000), "",
         TipoDialogo::Aviso, "", {}},
        {"Pagfor contas sem código passa", reg(237, "11", 10), titulo(1000), "", TipoDialogo::Aviso, "", {}},
        {"CNAB 240 contas sem código", reg(237, "11", 10), cnab240(), barras, TipoDialogo::Erro, "", {E("CODIGO_BANCO", 237)}},
        {"CNAB 240 sem vencimento", reg(237, "11", 10, {{"CODIGO_BARRA_BOLETO", QStringLiteral("2379")}, {"CODIGO_BANCO", 341}}), cnab240(),
         "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", TipoDialogo::Erro, "", {}},
        {"CNAB 240 sem pagamento",
         reg(237, "11", 10, {{"CODIGO_BARRA_BOLETO", QStringLiteral("2379")}, {"CODIGO_BANCO", 341}, {"DATA_VENCIMENTO_BOLETO", dia}}),
         cnab240(), "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.", TipoDialogo::Erro, "", {}},
        {"CNAB 240 boleto completo",
         reg(237, "11", 10, {{"CODIGO_BARRA_BOLETO", QStringLiteral("2379")}, {"CODIGO_BANCO", 341}, {"DATA_VENCIMENTO_BOLETO", dia},
                             {"DATA_PAGAMENTO_BOLETO", dia}}),
         cnab240(), "", TipoDialogo::Aviso, "", {}},
        {"Sicoob limpa o tributo", reg(756, "03", 10, {{"NUMERO_REFERENCIA_TRIBUTO", QStringLiteral("77")}}), titulo(1000), "",
         TipoDialogo::Aviso, "",
         {E("CODIGO_BANCO", 756), N("NUMERO_REFERENCIA_TRIBUTO"), N("CODIGO_PARAMETRO_PAG_INSS"), N("DESCRICAO_PARAMETRO_PAG_INSS"),
          N("ID_PARAMETRO_PAGAMENTO_INSS")}},
        {"Sicoob DARF mantém", reg(756, "16", 10, {{"CODIGO_BANCO", 756}}), titulo(1000), "", TipoDialogo::Aviso, "", {}},
        {"Sicoob sempre confere o favorecido",
         reg(756, "16", 10, {{"RAZAO_SOCIAL_FAVORECIDO", QStringLiteral("X")}, {"CNPJ_CPF_FAVORECIDO", QStringLiteral("123")}}),
         validando(), "CPF do Favorecido inválido !", TipoDialogo::Erro, "", {}},
    };
    for (const CasoValores& c : casos) {
        SCOPED_TRACE(c.nome);
        // Record and title context go in separately, so the same reg() can be tried against
        // different totals, as the edit rows do with 60 against a net value of 155 and then 160.
        const Decisao d = ChecaValoresEContas(c.registro, c.contexto);
        EXPECT_EQ(d.escritas, c.escritas) << mostra(d.escritas);
        if (*c.recusa) {
            // Stops the test if the refusal is missing, since message, kind and focus are all read
            // through it. The focus is compared only on this branch.
            ASSERT_TRUE(d.recusa.has_value());
            EXPECT_EQ(d.recusa->mensagem, U(c.recusa));
            EXPECT_EQ(d.recusa->tipo, c.tipo);
            EXPECT_EQ(d.recusa->foco, U(c.foco));
        } else {
            EXPECT_FALSE(d.recusa.has_value()) << d.recusa->mensagem.toStdString();
        }
    }
    // The digit routine takes digits only: a letter reaches the error window.
    EXPECT_THROW(ChecaValoresEContas(reg(237, "31", 10, {{"CODIGO_BANCO_FORNECEDOR", 237}, {"CONTA_CORRENTE_FORNECEDOR", QStringLiteral("12a")}}),
                                     titulo(1000)),
                 EConvertError);
}

// Covers what happens when the list of payment records opens: whether adding is enabled, what
// portfolio value the title gets, and the starting value and account type of a new record.
TEST(ModalidadeAbertura, CarteiraDoTituloENovoRegistro) {
    struct Caso {
        const char* nome;
        // In call order: net value, payments made, amount recorded in the modalities and the
        // rejected part of it. Rejected amounts are subtracted from the recorded ones, since they
        // have to be paid again.
        double liquido, baixas, lancado, rejeitado;
        bool vazia, baixado;
        bool adiciona;
        // An empty optional means that the portfolio value is not to be changed, which is not the
        // same as 0.0, where zero must be returned. Both occur with a negative balance: 0.0 when
        // the list is empty, no value when it has records.
        std::optional<double> carteira;
        bool marca;
    };
    // With records the remainder is D minus L. In the covering row D is 70 and L is 80, so the
    // remainder is -10: adding is disabled and the value is held at 0.0. In the row with D = 20 -
    // 25 = -5 no value is returned. The paid title repeats the amounts of the row that yields
    // 30.0, but must return no value and still allow adding. The update mark is expected for an
    // empty list only.
    const Caso casos[] = {
        // D = 100 - 30 = 70.
        {"lista vazia", 100, 30, 0, 0, true, false, true, 70.0, true},
        {"lista vazia, D negativo", 20, 30, 0, 0, true, false, false, 0.0, true},
        // L = 50 - 10 = 40, R = 30.
        {"com registros", 100, 30, 50, 10, false, false, true, 30.0, false},
        {"registros cobrem o título", 100, 30, 80, 0, false, false, false, 0.0, false},
        {"D negativo com registros", 20, 25, 10, 0, false, false, false, std::nullopt, false},
        {"título baixado", 100, 30, 50, 10, false, true, true, std::nullopt, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Six plain arguments, four amounts and then two flags; swapping neighbours still
        // compiles, so the order has to follow the declaration with care.
        const CarteiraTitulo t = CarteiraAposAbrir(c.liquido, c.baixas, c.lancado, c.rejeitado, c.vazia, c.baixado);
        EXPECT_EQ(t.adicionaHabilitado, c.adiciona);
        // Presence is compared on its own first. The guard that follows reads the two values only
        // when both exist, so a mismatch is reported here and the loop goes on to the next row.
        EXPECT_EQ(t.valorCarteira.has_value(), c.carteira.has_value());
        if (c.carteira && t.valorCarteira) {
            EXPECT_DOUBLE_EQ(*t.valorCarteira, *c.carteira);
        }
        EXPECT_EQ(t.marcaAtualizaModalidade, c.marca);
    }
    // Updated 100, recorded 80 of which 30 paid: 50 left; already covered gives a negative.
    EXPECT_DOUBLE_EQ(ValorNovaModalidade(100, 80, 30), 50);
    // The recorded amounts exceed the title, 100 - (120 - 0) = -20, and the result is not raised
    // to zero. Whoever uses this value has to deal with the negative case.
    EXPECT_DOUBLE_EQ(ValorNovaModalidade(100, 120, 0), -20);
    EXPECT_EQ(TipoContaNovaModalidade(QStringLiteral("2")), QStringLiteral("2"));
    EXPECT_EQ(TipoContaNovaModalidade(QStringLiteral("1")), QStringLiteral("1"));
    // A supplier without an account type starts the new record with "1"; a type that is present,
    // "1" or "2", is carried over as it is.
    EXPECT_EQ(TipoContaNovaModalidade(QString()), QStringLiteral("1"));
}

// Follows the PIX key as the user enters it: the field's maximum length for the chosen kind, each
// key press, the check when the field is left, and whether the Banrisul account fields stay open
// for typing.
TEST(ModalidadePix, TamanhoTeclasSaidaEContaBanrisul) {
    // A kind without a typed key, bank data or none, gets the same 36 characters as the random
    // key. Fourteen for the telephone leaves room for the "+55" prefix and eleven digits; fourteen
    // for CPF/CNPJ fits a CNPJ without punctuation.
    const std::pair<int, int> tamanhos[] = {{ChaveTelefone, 14}, {ChaveEmail, 77}, {ChaveCpfCnpj, 14},
                                            {ChaveAleatoria, 36}, {ChaveDadosBancarios, 36}, {ChaveNenhuma, 36}};
    for (const auto& [tipo, tamanho] : tamanhos) EXPECT_EQ(TamanhoMaximoChavePix(tipo), tamanho) << tipo;

    // One key press: the kind of key, the text already in the field, the character typed, and what
    // TeclaChavePix must decide.
    struct Tecla {
        const char* nome;
        int tipo;
        const char* texto;
        QChar tecla;
        bool aceita;
        // Text the field must hold before the character is added, not the final text. The
        // character itself is still to be inserted by whoever handles the key press.
        const char* antes;
    };
    // The prefix arrives with the second digit. With "6" in the field and '5' typed, the text
    // becomes "+556" and the character then makes it "+5565". A field that already holds two
    // digits, "65", gets no prefix, nor does one that has it. A typed '+' is refused even though
    // the prefix contains one, and backspace is accepted so that the user can correct the text.
    const Tecla teclas[] = {
        {"primeiro dígito do telefone", ChaveTelefone, "", u'6', true, ""},
        {"segundo dígito ganha o +55", ChaveTelefone, "6", u'5', true, "+556"},
        {"depois do prefixo", ChaveTelefone, "+556", u'5', true, "+556"},
        {"colado sem prefixo", ChaveTelefone, "65", u'1', true, "65"},
        {"letra no telefone", ChaveTelefone, "", u'a', false, ""},
        {"mais no telefone", ChaveTelefone, "", u'+', false, ""},
        {"backspace", ChaveTelefone, "+556", u'\b', true, "+556"},
        {"ponto no CPF", ChaveCpfCnpj, "123", u'.', false, "123"},
        {"letra no e-mail", ChaveEmail, "a", u'x', true, "a"},
        {"letra na aleatória", ChaveAleatoria, "", u'a', true, ""},
    };
    for (const Tecla& t : teclas) {
        SCOPED_TRACE(t.nome);
        const TeclaChave r = TeclaChavePix(t.tipo, U(t.texto), t.tecla);
        EXPECT_EQ(r.aceita, t.aceita);
        // For a refused key the replacement text is not checked, so the value in those rows has no
        // effect on the test.
        if (r.aceita) {
            EXPECT_EQ(r.textoAntes, U(t.antes));
        }
    }

    // One departure from the key field: kind and text on entry, then either a refusal or the text
    // that stays in the field.
    struct Saida {
        const char* nome;
        int tipo;
        const char* chave;
        const char* recusa;
        const char* fica;
    };
    // Leaving the field also changes accepted text: e-mail and random keys turn to upper case. A
    // blank e-mail is not refused and keeps its two spaces. For CPF/CNPJ the length rule is the
    // one used before saving, so the punctuated 14-character text passes unchanged and 12
    // characters are refused.
    const Saida saidas[] = {
        {"e-mail sem arroba", ChaveEmail, "fulano.com", kEmail, ""},
        {"e-mail vazio", ChaveEmail, "  ", "", "  "},
        {"e-mail em maiúsculas", ChaveEmail, "fulano@x.com", "", "FULANO@X.COM"},
        {"CNPJ com pontuação", ChaveCpfCnpj, "123.456.789-09", "", "123.456.789-09"},
        {"CPF de 11", ChaveCpfCnpj, "12345678909", "", "12345678909"},
        {"12 caracteres", ChaveCpfCnpj, "123456789012", kCpfCnpj, ""},
        {"aleatória em maiúsculas", ChaveAleatoria, "ab12-cd34", "", "AB12-CD34"},
    };
    for (const Saida& s : saidas) {
        SCOPED_TRACE(s.nome);
        const SaidaChave r = SaidaChavePix(s.tipo, U(s.chave));
        // On refusal only the message and the Erro kind are checked; the resulting text is
        // compared on the other branch, so the empty last field of the refused rows is not an
        // expectation.
        if (*s.recusa) {
            ASSERT_TRUE(r.recusa.has_value());
            EXPECT_EQ(r.recusa->mensagem, U(s.recusa));
            EXPECT_EQ(r.recusa->tipo, TipoDialogo::Erro);
        } else {
            EXPECT_FALSE(r.recusa.has_value());
            EXPECT_EQ(r.chave, U(s.fica));
        }
    }

    // With the first argument true the fields stay editable just for bank data or no kind at all;
    // the telephone and random kinds close them. With it false, the telephone kind no longer
    // closes them.
    EXPECT_TRUE(ContaBanrisulEditavel(true, ChaveDadosBancarios));
    EXPECT_TRUE(ContaBanrisulEditavel(true, ChaveNenhuma));
    EXPECT_TRUE(ContaBanrisulEditavel(false, ChaveTelefone));
    EXPECT_FALSE(ContaBanrisulEditavel(true, ChaveTelefone));
    EXPECT_FALSE(ContaBanrisulEditavel(true, ChaveAleatoria));
}

}  // namespace

namespace {

// Pins PaginaDaModalidade: from bank, layout, code and the FGTS mark to the page to show, the
// caption of the period field, the grid and the writes that come with the page.
TEST(ModalidadeVisibilidade, PaginaLegendaEEscritasPorBancoECodigo) {
    struct Caso {
        int banco;
        const char* leiaute;
        const char* codigo;
        bool fgts;
        // Separates two kinds of empty page. Bank 341 with "21" is known and has no page, whereas
        // bank 1 with "45" is not known to this function. Banks 399 and 41 are also expected as
        // unknown here; bank 41 is handled by MostraCamposBancoNovo, tested further down.
        bool conhecido;
        const char* pagina;
        const char* legenda;
        bool grade;
        // Pages shown in addition to the main one. Bank 237 with an empty layout and code "31" has
        // its page here while the main page is empty, so a caller that looks only at pagina would
        // show nothing.
        QStringList tambem;
        // Pages that are to be left as they are. The expectation appears for bank 341 with codes
        // "22" and "45", both times for its account page.
        QStringList mantidas;
        QList<Escrita> escritas;
    };
    const QList<Escrita> nada;
    // The FGTS mark changes the result for bank 1 and code "11": with it the tax page is shown as
    // well and nothing is written, without it purpose "98" is written and there is no second page.
    // For bank 237 the layout decides, so "31" leads to TabSheet_terceiro with an empty layout and
    // to TabDupBancariaBradesco under CNAB 240. Period captions differ by bank even for similar
    // taxes, including the quotation marks that belong to the text.
    const Caso casos[] = {
        {1, "", "02", false, true, "TabCreditoCCBB", "", false, {}, {}, nada},
        {1, "", "11", true, true, "TabDupBancariaBB", "", true, {QStringLiteral("TabTributoBB")}, {}, nada},
        {1, "", "11", false, true, "TabDupBancariaBB", "", true, {}, {}, {E("FINALIDADE_DOC", "98")}},
        {1, "", "16", false, true, "TabTributoBB", "Exercício (DDMMAAAA)", false, {}, {}, nada},
        {1, "", "18", false, true, "TabTributoBB", "Exercício (MMAAAA)", false, {}, {}, nada},
        {1, "", "21", false, true, "TabTributoBB", "Exercício (MMAAAA) / N° Parcela", false, {}, {}, nada},
        {1, "", "31", false, true, "TabDupBancariaBB", "", true, {}, {}, nada},
        {1, "", "45", false, false, "", "", false, {}, {}, nada},
        {33, "", "35", false, true, "TabCreditoCCSantander", "", false, {}, {}, nada},
        {33, "", "11", false, true, "TabContasTributosComCodigoBarrasSantander", "", true, {}, {}, {E("FINALIDADE_DOC", "98")}},
        {33, "", "18", false, true, "TabTributoSantander", "Exercício (\"DDMMAAAA\")", false, {}, {}, nada},
        {33, "", "26", false, true, "TabIpvaSantander", "", false, {}, {}, nada},
        {341, "", "60", false, true, "TabCreditoCCItau", "", false, {}, {}, nada},
        {341, "", "28", false, true, "TabDupBancariaItau", "", true, {}, {}, nada},
        {341, "", "22", false, true, "TabTributoItau", "Exercício (MMAAAA)", false, {}, {QStringLiteral("TabCreditoCCItau")}, nada},
        {341, "", "45", false, true, "tbPIX", "", false, {}, {QStringLiteral("TabCreditoCCItau")}, {E("FINALIDADE_DOC", "20")}},
        {341, "", "21", false, true, "", "", false, {}, {}, nada},
        {356, "", "11", false, true, "TabDupBancariaReal", "", true, {}, {}, {E("FINALIDADE_DOC", "98")}},
        {356, "", "17", false, true, "TabTributoReal", "Exercício (\"MMAAAA\")", false, {}, {}, nada},
        {356, "", "27", false, true, "TabIpvaReal", "", false, {}, {}, nada},
        {409, "", "07", false, true, "TabTributoUnb", "Exercício (AAAAMM)", false, {}, {}, nada},
        {409, "", "05", false, true, "TabTributoUnb", "Exercício (AAAAMMDD)", false, {}, {}, nada},
        {745, "", "081", false, true, "TabDupBancariaCtb", "", true, {}, {}, nada},
        {745, "", "073", false, true, "TabCreditoCCCtb", "", false, {}, {}, nada},
        {237, "PAGFOR", "07", false, true, "TabSheet_doc", "", false, {}, {}, nada},
        {237, "", "31", false, true, "", "", false, {QStringLiteral("TabSheet_terceiro")}, {}, nada},
        {237, "CNAB 240", "31", false, true, "TabDupBancariaBradesco", "", true, {}, {}, nada},
        {237, "CNAB 240", "11", false, true, "TabContasTributosComCodigoBarras", "", false, {}, {}, nada},
        {237, "CNAB 240", "25", false, true, "TabIpvaBradeco", "", false, {}, {}, nada},
        {237, "CNAB 240", "47", false, true, "TabPix", "", false, {}, {}, {E("FINALIDADE_DOC", "01")}},
        {237, "CNAB 240", "13", false, true, "", "", false, {}, {}, nada},
        {399, "", "01", false, false, "", "", false, {}, {}, nada},
        {41, "", "45", false, false, "", "", false, {}, {}, nada},
    };
    for (const Caso& c : casos) {
        // These rows have no name of their own, so bank, layout and code are joined to identify
        // the failing one.
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.leiaute + " " + c.codigo);
        const PaginaModalidade p = PaginaDaModalidade(c.banco, U(c.leiaute), U(c.codigo), c.fgts);
        EXPECT_EQ(p.conhecido, c.conhecido);
        EXPECT_EQ(p.pagina, U(c.pagina));
        EXPECT_EQ(p.legendaExercicio, U(c.legenda));
        EXPECT_EQ(p.grade, c.grade);
        EXPECT_EQ(p.tambem, c.tambem);
        EXPECT_EQ(p.mantidas, c.mantidas);
        EXPECT_EQ(p.escritas, c.escritas) << mostra(p.escritas);
    }
}

// An item of -1 means that nothing is selected. On a new record of bank 1 the INSS columns are
// still cleared and the person type and purpose defaults still written, but no code or description
// follows. Clearing and defaults must therefore not wait for a valid item.
TEST(ModalidadeEscolhas, BrasilSemItemAindaLimpaOInssEPoeOsPadroesDoNovo) {
    const EscolhaModalidade e = EscolheModalidade(Escolhedor::Brasil, -1, R({{"CODIGO_BANCO_MODALIDADE", 1}}), insercao());
    const QList<Escrita> esperado = inss() + QList<Escrita>{E("TIPO_PESSOA_FAVORECIDO", "F"), E("FINALIDADE_DOC", "20")};
    EXPECT_EQ(e.escritas, esperado) << mostra(e.escritas);
}

}  // namespace

namespace {

// Checks MontaGrade, which joins a layout's list of labels and columns with the record's values
// into grid lines, and reports the names it does not take.
TEST(ModalidadeGrade, UmaLinhaPorCampoDoLeiauteEONomeEstranhoNaoEntra) {
    // Pairs of label and column name. The second name is in lower case on purpose to show that the
    // lookup ignores case, the fourth is not a column name, and the last is a name that has a
    // value on the record but must still be left out.
    const QList<QPair<QString, QString>> leiaute = {
        {QStringLiteral("BANCO"), QStringLiteral("CODIGO_BANCO")},
        {QStringLiteral("VALOR"), QStringLiteral("valor_documento")},
        {QStringLiteral("LIVRE"), QStringLiteral("CAMPO_LIVRE")},
        {QStringLiteral("ATAQUE"), QStringLiteral("1; DELETE FROM ORBEX_FIN.BANCO")},
        {QStringLiteral("JUNTADA"), QStringLiteral("BANCO_CREDITO")},
    };
    // Values are keyed by the upper-case column name. CAMPO_LIVRE is present with an empty text,
    // so its line tests an empty value and not a missing one.
    const QVariantMap valores{{QStringLiteral("CODIGO_BANCO"), QStringLiteral("1")},
                              {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("100,5")},
                              {QStringLiteral("CAMPO_LIVRE"), QString()},
                              {QStringLiteral("BANCO_CREDITO"), QStringLiteral("BANCO DO BRASIL")}};
    // Filled through a reference argument, so it has to exist before the call; it collects the
    // names left out, in layout order.
    QStringList ignorados;
    const QList<LinhaGrade> linhas = MontaGrade(leiaute, valores, ignorados);
    // An empty value becomes a single blank in the grid, and each line keeps the column name as
    // the layout spelled it, "valor_documento" included, although the value was found under the
    // upper-case key.
    const QList<LinhaGrade> esperadas = {
        {QStringLiteral("BANCO"), QStringLiteral("1"), QStringLiteral("CODIGO_BANCO")},
        {QStringLiteral("VALOR"), QStringLiteral("100,5"), QStringLiteral("valor_documento")},
        {QStringLiteral("LIVRE"), QStringLiteral(" "), QStringLiteral("CAMPO_LIVRE")},
    };
    EXPECT_EQ(linhas, esperadas);
    // BANCO_CREDITO is expected among the ignored names even though valores holds a value for it.
    // Having a value is therefore not what admits a column to the grid.
    EXPECT_EQ(ignorados, (QStringList{QStringLiteral("1; DELETE FROM ORBEX_FIN.BANCO"), QStringLiteral("BANCO_CREDITO")}));
    // Count, ends and one position in the middle together pin the column list. A column added at
    // either end or before MOEDA shifts at least one of these checks, so a deliberate change to
    // the list has to update them. The index is zero-based, which makes MOEDA the 59th of the 73
    // columns.
    EXPECT_EQ(ColunasModalidade().size(), 73);
    EXPECT_EQ(ColunasModalidade().first(), QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"));
    EXPECT_EQ(ColunasModalidade().last(), QStringLiteral("FINALIDADE_TED"));
    EXPECT_EQ(ColunasModalidade().indexOf(QStringLiteral("MOEDA")), 58);
}

}  // namespace

namespace {

// Names of the written columns in order, repeats kept. It serves the checks that ask whether a
// column was written at all, whatever the value.
QStringList colunasEscritas(const QList<Escrita>& escritas) {
    QStringList r;
    for (const Escrita& e : escritas) r << e.coluna;
    return r;
}

// The value a column ends with after the writes (absent: not written).
std::optional<QVariant> final(const QList<Escrita>& escritas, const char* coluna) {
    // Stays empty when the column is never written, so a test can tell "left alone" from "written
    // with no value", where the optional is filled and the QVariant inside it is null. Checks on a
    // cleared column therefore read through the optional and then call isNull().
    std::optional<QVariant> v;
    // The loop runs to the end without stopping at a match because the last write is the one that
    // counts. TIPO_CONTRIBUINTE, written as 2 and then cleared, comes out as null.
    for (const Escrita& e : escritas)
        if (e.coluna == QLatin1String(coluna)) v = e.valor;
    return v;
}

// Follows IniciaCamposBanco, which prepares the fields when the payment code changes on a new
// record of banks 41, 637 and 756. The result depends on the code handled last as well as the
// current one, so most contexts below start as copies of novo and change a single field.
TEST(ModalidadeIniciaBanco, PadroesDosTresBancosNovos) {
    ContextoIniciaBanco novo;
    novo.insercao = true;
    novo.chavePixFornecedor = QStringLiteral("FINANCEIRO@X.COM");
    novo.tipoChaveFornecedor = QStringLiteral("02");

    // Banrisul "30" then "01": the barcode type of the boleto goes, the defaults fill
    // only the empty columns.
    ContextoIniciaBanco deBoleto = novo;
    // The code handled last, which the function compares with the one now on the record. Moving
    // from "30" to "01" crosses from a boleto to an account credit, so what belonged to the boleto
    // has to go.
    deBoleto.vModalidade = QStringLiteral("30");
    const IniciaBanco credito = IniciaCamposBanco(
        41, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("01")}, {"ID_TIPO_CODBAR", 1}, {"FINALIDADE_DOC", QStringLiteral("98")},
               {"CODIGO_COMPENSACAO", QStringLiteral("700")}}),
        deBoleto);
    // Two checks in a row, first that the column was written and then that the value is null. A
    // column merely left alone would keep the old barcode type 1 and must fail here.
    EXPECT_TRUE(final(credito.escritas, "ID_TIPO_CODBAR").has_value());
    EXPECT_TRUE(final(credito.escritas, "ID_TIPO_CODBAR")->isNull());
    EXPECT_TRUE(credito.esvaziaRotulos);
    EXPECT_TRUE(credito.fechaGrade);
    // The record came in with "700" in this column. Unlike the purpose, which keeps its "98", the
    // clearing house is emptied and its field enabled so that the user can choose again.
    EXPECT_TRUE(final(credito.escritas, "CODIGO_COMPENSACAO")->isNull());
    EXPECT_EQ(final(credito.escritas, "INDICATIVO_FORMA_PAGAMENTO")->toString(), QStringLiteral("01"));
    EXPECT_EQ(final(credito.escritas, "FINALIDADE_TED")->toString(), QStringLiteral("5"));
    EXPECT_EQ(final(credito.escritas, "COMP_TIPO_SERVICO")->toString(), QStringLiteral("01"));
    EXPECT_FALSE(final(credito.escritas, "FINALIDADE_DOC").has_value());  // it held "98"
    EXPECT_TRUE(final(credito.escritas, "TIPO_CONTRIBUINTE")->isNull());  // set to 2, then cleared
    // Compared with a filled optional, because an empty one means that this step does not decide
    // about the field. Comparing with plain truth would confuse "not decided" with "disabled".
    EXPECT_EQ(credito.compensacaoHabilitada, std::optional<bool>(true));
    // The function hands back the code it has just dealt with. The caller must keep it for the
    // next call, or the next change would be compared with the wrong code.
    EXPECT_EQ(credito.vModalidade, QStringLiteral("01"));

    // "01" then "03": the type stays, DOC's clearing house fixed; "10" takes TED's.
    ContextoIniciaBanco deCredito = novo;
    // Last code "01", an account credit. Moving on to "03" stays among credits, so the barcode
    // type on the record must not be touched.
    deCredito.vModalidade = QStringLiteral("01");
    const IniciaBanco doc = IniciaCamposBanco(41, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("03")}, {"ID_TIPO_CODBAR", 1}}), deCredito);
    EXPECT_FALSE(final(doc.escritas, "ID_TIPO_CODBAR").has_value());
    EXPECT_EQ(final(doc.escritas, "CODIGO_COMPENSACAO")->toString(), QStringLiteral("700"));
    // The clearing house is dictated by the code here, so its field is closed, in contrast to code
    // "01", where it is left empty and open.
    EXPECT_EQ(doc.compensacaoHabilitada, std::optional<bool>(false));
    EXPECT_EQ(final(IniciaCamposBanco(41, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("10")}}), deCredito).escritas, "CODIGO_COMPENSACAO")
                  ->toString(),
              QStringLiteral("018"));

    // Banrisul PIX: "Dados Bancários" keeps the account; "E-mail" clears it; the key
    // comes from the supplier only where empty.
    ContextoIniciaBanco dados = novo;
    // The kind chosen on the bank 41 page decides what happens to the account fields. With bank
    // data the payment goes to the account, so bank 41 on the record has to survive.
    dados.tipoChaveBanrisul = ChaveDadosBancarios;
    // Holds a key kind but no key. The first run therefore expects CHAVE_PIX to be filled from the
    // supplier and TIPO_CHAVE not to be written at all.
    const RegistroModalidade pixBanrisul = R({{"MODALIDADE_PAGAMENTO", QStringLiteral("45")}, {"CODIGO_BANCO_FORNECEDOR", 41},
                                              {"TIPO_CHAVE", QStringLiteral("05")}});
    const IniciaBanco mantem = IniciaCamposBanco(41, pixBanrisul, dados);
    EXPECT_FALSE(final(mantem.escritas, "CODIGO_BANCO_FORNECEDOR").has_value());
    EXPECT_FALSE(final(mantem.escritas, "TIPO_CHAVE").has_value());
    EXPECT_EQ(final(mantem.escritas, "CHAVE_PIX")->toString(), QStringLiteral("FINANCEIRO@X.COM"));
    EXPECT_EQ(final(mantem.escritas, "CODIGO_COMPENSACAO")->toString(), QStringLiteral("009"));
    // Asks the caller to run the key kind's click handling afterwards, since the fields it opens
    // or closes depend on that kind.
    EXPECT_TRUE(mantem.cliqueTipoChave);
    ContextoIniciaBanco email = novo;
    // With an e-mail key the account is no longer the destination, so the favoured bank is
    // cleared. The kind also ends at "02" although the record came in with "05".
    email.tipoChaveBanrisul = ChaveEmail;
    const IniciaBanco limpa = IniciaCamposBanco(41, pixBanrisul, email);
    EXPECT_TRUE(final(limpa.escritas, "CODIGO_BANCO_FORNECEDOR")->isNull());
    EXPECT_EQ(final(limpa.escritas, "TIPO_CHAVE")->toString(), QStringLiteral("02"));

    // Sofisa "03" fixes DOC; "05" clears the clearing house; the defaults are always written.
    const IniciaBanco sofisa = IniciaCamposBanco(637, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("03")},
                                                         {"FINALIDADE_DOC", QStringLiteral("98")}}), novo);
    // Bank 637 fixes the same clearing house as bank 41 for code "03".
    EXPECT_EQ(final(sofisa.escritas, "CODIGO_COMPENSACAO")->toString(), QStringLiteral("700"));
    // The record held "98" and ends at "20". Bank 41 kept that value a few lines up, so the two
    // banks must not share one "fill if empty" rule.
    EXPECT_EQ(final(sofisa.escritas, "FINALIDADE_DOC")->toString(), QStringLiteral("20"));
    EXPECT_TRUE(final(IniciaCamposBanco(637, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("05")}}), novo).escritas, "CODIGO_COMPENSACAO")
                    ->isNull());
    // Sofisa PIX clears the account, key and QR code and keeps the last code handled.
    const IniciaBanco sofisaPix = IniciaCamposBanco(637, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("47")}}), deCredito);
    // Code "47" pays by QR code, yet the QR column is cleared along with the key, so the new
    // record starts with an empty PIX field for the user to fill.
    EXPECT_TRUE(final(sofisaPix.escritas, "PIX_QRCODE")->isNull());
    EXPECT_TRUE(final(sofisaPix.escritas, "CHAVE_PIX")->isNull());
    // The context came in with "01" and the same value is handed back, not "47". After a PIX code
    // on bank 637 the next change is still compared with the code before it.
    EXPECT_EQ(sofisaPix.vModalidade, QStringLiteral("01"));

    // Sicoob "45" is in no list: only the first step, a zero favoured bank cleared.
    const IniciaBanco sicoob = IniciaCamposBanco(756, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("45")}, {"CODIGO_BANCO_FORNECEDOR", 0}}), novo);
    // The whole list is compared, so nothing may follow the first step for a code that no list
    // contains. A favoured bank of 0 counts as empty and is cleared, which keeps a zero from being
    // taken for a bank code later.
    EXPECT_EQ(sicoob.escritas, (QList<Escrita>{E("TIPO_PESSOA_FAVORECIDO", "F"), E("TIPO_CONTRIBUINTE", QVariant(2)), N("CODIGO_BANCO_FORNECEDOR")}))
        << mostra(sicoob.escritas);

    // Banrisul "11" (in no list) keeps contributor type 2; "17" clears the tax reference and
    // INSS parameter, "16" keeps them; both take purpose "3".
    EXPECT_EQ(final(IniciaCamposBanco(41, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("11")}}), novo).escritas, "TIPO_CONTRIBUINTE")->toInt(), 2);
    const IniciaBanco gps = IniciaCamposBanco(41, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("17")}}), novo);
    // Asks just whether the column was written. The record never held a reference, so the clearing
    // is expected without regard to what was there.
    EXPECT_TRUE(colunasEscritas(gps.escritas).contains(QStringLiteral("NUMERO_REFERENCIA_TRIBUTO")));
    EXPECT_EQ(final(gps.escritas, "FINALIDADE_DOC")->toString(), QStringLiteral("3"));
    const IniciaBanco darf = IniciaCamposBanco(41, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("16")}}), novo);
    // The counterpart for "16", a code that needs the tax reference: the column must not appear
    // among the writes even as a null.
    EXPECT_FALSE(colunasEscritas(darf.escritas).contains(QStringLiteral("NUMERO_REFERENCIA_TRIBUTO")));

    // A saved record and another bank are left alone.
    ContextoIniciaBanco edicao = novo;
    // The same context with the insertion flag off. A saved record must get no writes, so opening
    // it does not replace what was stored.
    edicao.insercao = false;
    EXPECT_TRUE(IniciaCamposBanco(41, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("01")}}), edicao).escritas.isEmpty());
    // Bank 341 on a new record also gets nothing, as its defaults come from its own chooser
    // instead.
    EXPECT_TRUE(IniciaCamposBanco(341, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("01")}}), novo).escritas.isEmpty());
}

// Checks DefaultsFavorecidoTitulo, which copies a title's own favoured party to a new record:
// person type, document, bank, branch, account, both digits and name.
TEST(ModalidadeIniciaBanco, FavorecidoProprioDoTituloNoNovoRegistro) {
    FavorecidoTitulo t;
    // Any code other than 0 marks the title as having a favoured party of its own. It does not
    // appear among the expected writes, so it works as a switch and is not copied.
    t.codigoFavorecido = 39002;
    t.tipoPessoaFornecedor = QStringLiteral("J");
    t.cgcFavorecido = QStringLiteral("61298470000144");
    t.razaoFavorecido = QStringLiteral("Embalagens Paulista S/A");
    t.banco = 341;
    t.agencia = QStringLiteral("0412");
    t.digitoAgencia = QStringLiteral("7");
    t.conta = QStringLiteral("77810");
    t.digitoConta = QStringLiteral("2");
    // The order of the eight writes is part of the check. Branch "0412" and the digits are
    // expected as text, which keeps the leading zero, while the bank is expected as a number.
    const QList<Escrita> esperado = {E("TIPO_PESSOA_FAVORECIDO", "J"),       E("CNPJ_CPF_FAVORECIDO", "61298470000144"),
                                     E("CODIGO_BANCO_FORNECEDOR", 341),      E("CODIGO_AGENCIA_FORNECEDOR", "0412"),
                                     E("CONTA_CORRENTE_FORNECEDOR", "77810"), E("DIGITO_AGENCIA_FORNECEDOR", "7"),
                                     E("DIGITO_CONTA_FORNECEDOR", "2"),      E("RAZAO_SOCIAL_FAVORECIDO", "Embalagens Paulista S/A")};
    EXPECT_EQ(DefaultsFavorecidoTitulo(true, t), esperado);
    // The same title on a saved record gives no writes, so a favoured party changed by hand is not
    // replaced.
    EXPECT_TRUE(DefaultsFavorecidoTitulo(false, t).isEmpty());
    // Setting the code to 0 with every other field still filled shows that the code alone decides:
    // bank and account data by themselves are not copied.
    t.codigoFavorecido = 0;
    EXPECT_TRUE(DefaultsFavorecidoTitulo(true, t).isEmpty());
}

}  // namespace

namespace {

// Pins MostraCamposBancoNovo for banks 41, 637 and 756: the page, the state of the clearing house
// field, the PIX and favoured party areas, the period caption and the writes made while showing.
TEST(ModalidadeBancosNovos, PaginaCompensacaoEPixDeBanrisulSofisaESicoob) {
    struct Caso {
        int banco;
        const char* codigo;
        // State of the record when the page is shown. It changes the writes for the same code, so
        // it is part of the row.
        EstadoRegistro estado;
        const char* pagina;
        // Three outcomes: enabled, disabled, or empty when the page says nothing about the
        // clearing house, as on the tax and barcode pages.
        std::optional<bool> compensacao;
        bool pix;
        bool favorecido;
        const char* legenda;
        QList<Escrita> escritas;
    };
    // Short names with a trailing underscore, so that they do not hide the helper E() that the
    // same rows call.
    const auto E_ = EstadoRegistro::Edicao;
    const auto I_ = EstadoRegistro::Insercao;
    const QList<Escrita> nada;
    // Bank 41 with "03" on a new record first clears the clearing house and the key kind and then
    // writes "700"; the order matters, since the other way round would leave the column empty.
    // Bank 637 does the reverse, writing "700" while editing and nothing while inserting. Code "5"
    // without its zero must behave like a listed credit code. Bank 756 with "45" has no page but
    // still reports the favoured party as visible.
    const Caso casos[] = {
        {41, "45", E_, "tabBanrisulContaCorrente", false, true, true, "", {E("CODIGO_COMPENSACAO", "009")}},
        {41, "01", E_, "tabBanrisulContaCorrente", true, false, true, "", nada},
        {41, "43", E_, "tabBanrisulContaCorrente", false, false, true, "", {E("CODIGO_COMPENSACAO", "018")}},
        {41, "03", I_, "tabBanrisulContaCorrente", false, false, true, "",
         {N("CODIGO_COMPENSACAO"), N("TIPO_CHAVE"), E("CODIGO_COMPENSACAO", "700")}},
        {41, "10", E_, "tabBanrisulContaCorrente", true, false, true, "", nada},
        {41, "20", E_, "tabBanrisulTT", std::nullopt, false, true, "", nada},
        {41, "5", E_, "tabBanrisulContaCorrente", false, false, true, "", {E("CODIGO_COMPENSACAO", "700")}},
        {41, "17", E_, "tabBanrisulTributo", std::nullopt, false, false, "Exercício (MMAAAA)", nada},
        {637, "03", E_, "tabSofisaContaCorrente", false, false, true, "", {E("CODIGO_COMPENSACAO", "700")}},
        {637, "03", I_, "tabSofisaContaCorrente", false, false, true, "", nada},
        {637, "05", E_, "tabSofisaContaCorrente", true, false, true, "", {N("CODIGO_COMPENSACAO")}},
        {637, "20", E_, "tabSofisaTributo", std::nullopt, false, false, "Exercício (MMAAAA)", nada},
        {637, "47", E_, "tabSofisaPIX", std::nullopt, false, true, "", {E("FINALIDADE_DOC", "01")}},
        {756, "43", E_, "TbSCreditoCCSicoob", false, false, true, "", {E("CODIGO_COMPENSACAO", "018")}},
        {756, "16", E_, "TbSTributoSicoob", std::nullopt, false, false, "Exercício (DDMMAAAA)", nada},
        {756, "45", E_, "", std::nullopt, false, true, "", nada},
        {756, "11", E_, "TbSContasTributosComCodigoBarrasSicoob", std::nullopt, false, true, "", nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.codigo);
        // The last argument is the state of the barcode radio, held at false here because the
        // table does not look at the barcode layout.
        const PaginaBancoNovo p = MostraCamposBancoNovo(c.banco, R({{"MODALIDADE_PAGAMENTO", U(c.codigo)}}), c.estado, false);
        EXPECT_EQ(p.pagina, U(c.pagina));
        EXPECT_EQ(p.compensacaoHabilitada, c.compensacao);
        EXPECT_EQ(p.pixHabilitado, c.pix);
        EXPECT_EQ(p.favorecidoVisivel, c.favorecido);
        EXPECT_EQ(p.legendaExercicio, U(c.legenda));
        EXPECT_EQ(p.escritas, c.escritas) << mostra(p.escritas);
    }
    // Only "16" shows the tax reference; the period's length follows the caption.
    const PaginaBancoNovo darf = MostraCamposBancoNovo(41, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("16")}}), EstadoRegistro::Edicao, false);
    EXPECT_TRUE(darf.referenciaVisivel);
    // Eight characters hold a period of day, month and year, DDMMAAAA. If caption and length
    // disagreed, the user could not type what the caption asks for.
    EXPECT_EQ(darf.tamanhoExercicio, 8);
    EXPECT_FALSE(MostraCamposBancoNovo(41, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("17")}}), EstadoRegistro::Edicao, false).referenciaVisivel);
    // The bills-and-taxes page takes its layout from the bank's radio.
    EXPECT_EQ(MostraCamposBancoNovo(637, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("11")}}), EstadoRegistro::Edicao, true).leiauteBarras,
              QStringLiteral("L"));
    // Sofisa's PIX page enables the key for "45" and the QR code for "47".
    const PaginaBancoNovo chave = MostraCamposBancoNovo(637, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("45")}}), EstadoRegistro::Edicao, false);
    // The key and QR code fields exclude each other. Code "45" is checked on both sides here, the
    // key open and the QR code closed.
    EXPECT_TRUE(chave.chaveHabilitada);
    EXPECT_FALSE(chave.qrcodeHabilitado);
    // Banrisul's credit page runs the key type click; a favoured bank above 0 its name.
    const PaginaBancoNovo banrisul = MostraCamposBancoNovo(
        41, R({{"MODALIDADE_PAGAMENTO", QStringLiteral("01")}, {"CODIGO_BANCO_FORNECEDOR", 41}}), EstadoRegistro::Consulta, false);
    // The state is Consulta, so the page is only being looked at. The click on the key kind and
    // the bank name lookup are still requested because they affect what is displayed, while the
    // record itself must get no writes.
    EXPECT_TRUE(banrisul.cliqueTipoChave);
    EXPECT_TRUE(banrisul.nomeBancoFavorecido);
    EXPECT_TRUE(banrisul.escritas.isEmpty());
}

}  // namespace

// Field groups of a bank tab ------------------------------------------------------------

namespace {

// One row for GruposDaModalidade. The expected lists name only the groups the row is about; an
// empty list asserts nothing, so a group that no row mentions can change without failing here.
struct CasoGrupos {
    const char* nome;
    int banco;
    const char* leiaute;
    const char* codigo;
    bool fgts;
    // Favoured bank, 0 when there is none. It matters to the last bank 237 rows, where code "30"
    // shows Panel14 for bank 341 and hides it for 237 and for 0.
    int bancoFavorecido;
    std::vector<const char*> visiveis;    // groups the run shows
    std::vector<const char*> ocultos;     // groups the run hides
    std::vector<const char*> ausentes;    // groups the run leaves as they are
    // A third state beside shown and hidden: the group must not appear in the result, so the
    // screen keeps whatever state it had.
    std::vector<const char*> habilitados;
    std::vector<const char*> desabilitados;
    // Radio items: "grupo=valor" that accept a choice and that do not.
    std::vector<const char*> itensSim;
    // Each entry must have the form "group=value", because the checker splits it at the equals
    // sign and reads both halves.
    std::vector<const char*> itensNao;
};

// Runs one row. Each check supplies as its default the opposite of what it expects, so a group
// missing from the result fails instead of passing by accident.
void confere(const CasoGrupos& c) {
    SCOPED_TRACE(c.nome);
    const GruposModalidade g =
        GruposDaModalidade(c.banco, QString::fromLatin1(c.leiaute), QString::fromLatin1(c.codigo), c.fgts, c.bancoFavorecido);
    for (const char* v : c.visiveis) EXPECT_EQ(g.visiveis.value(QString::fromLatin1(v), false), true) << v;
    // Hidden is checked twice, by presence and by value. Without the first check, a group the
    // function never mentions could look hidden to a reader of the map who takes missing as false.
    for (const char* o : c.ocultos) {
        EXPECT_TRUE(g.visiveis.contains(QString::fromLatin1(o))) << o;
        EXPECT_EQ(g.visiveis.value(QString::fromLatin1(o), true), false) << o;
    }
    for (const char* a : c.ausentes) EXPECT_FALSE(g.visiveis.contains(QString::fromLatin1(a))) << a;
    for (const char* h : c.habilitados) EXPECT_EQ(g.habilitados.value(QString::fromLatin1(h), false), true) << h;
    for (const char* d : c.desabilitados) {
        EXPECT_TRUE(g.habilitados.contains(QString::fromLatin1(d))) << d;
        EXPECT_EQ(g.habilitados.value(QString::fromLatin1(d), true), false) << d;
    }
    // Looks up one radio item and returns an empty optional if the group or the item is missing.
    // The order of the two conditions is needed: the group is dereferenced only after it is known
    // to exist.
    auto item = [&g](const char* par) -> std::optional<bool> {
        const QStringList p = QString::fromLatin1(par).split(QLatin1Char('='));
        const auto grupo = g.itens.find(p[0]);
        if (grupo == g.itens.end() || !grupo->contains(p[1])) return std::nullopt;
        return grupo->value(p[1]);
    };
    for (const char* s : c.itensSim) EXPECT_EQ(item(s), std::optional<bool>(true)) << s;
    // An item that must be refused has to be listed with false. A missing item gives an empty
    // optional, which differs from false, so leaving it out fails the row.
    for (const char* n : c.itensNao) EXPECT_EQ(item(n), std::optional<bool>(false)) << n;
}

}  // namespace

// Walks bank by bank through the field groups that GruposDaModalidade shows, hides, enables or
// leaves alone, and through the radio items that may be chosen for each code.
TEST(ModalidadeGrupos, GruposItensEHabilitacaoPorBancoECodigo) {
    // Neighbouring rows differ in what one code changes. For bank 1, "02" closes the account
    // fields but leaves the bank open, and "10" closes the bank too. The unlisted code "99" shows
    // what applies to every code. For bank 341, "30" shows the payer and "13" and "28" hide it,
    // while "45" and "47" swap the key and QR code fields. Some names keep odd spellings or
    // prefixes because they must equal the control names returned by the function.
    const CasoGrupos casos[] = {
        // Banco do Brasil.
        {"BB 01: favoured shown, service group and its first item on", 1, "", "01", false, 0,
         {"pnlFavorecidoBB", "pnlDadosFavorecidoBB", "pnlTipoServPagBB"}, {"ckPagFGTSBB"}, {"pnlDataExercicioBB"},
         {"dbeCodBancoForn", "dbAgFornBB", "dbCcFornBB", "rgTipoServicoDupBB"}, {}, {"rgTipoServicoBB=20"}, {}},
        {"BB 02: account edits off, bank on", 1, "", "02", false, 0, {"pnlFavorecidoBB"}, {}, {},
         {"dbeCodBancoForn"}, {"dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"}, {}, {}},
        {"BB 04 hides the service group", 1, "", "04", false, 0, {"pnlDadosFavorecidoBB"}, {"pnlTipoServPagBB"}, {}, {}, {}, {}, {}},
        {"BB 05 takes the first service item away", 1, "", "05", false, 0, {}, {}, {}, {}, {}, {}, {"rgTipoServicoBB=20"}},
        {"BB 10: the favoured bank off too", 1, "", "10", false, 0, {}, {}, {}, {}, {"dbeCodBancoForn", "dbCcFornBB"}, {}, {}},
        {"BB 11 with FGTS", 1, "", "11", true, 0, {"pnlFavorecidoBB", "pnlFGTSBB", "ckPagFGTSBB"},
         {"pnlDadosFavorecidoBB", "pnlDataExercicioBB", "pnlIeTributoBB"}, {}, {}, {}, {}, {}},
        {"BB 11 without FGTS", 1, "", "11", false, 0, {"pnlFavorecidoBB", "ckPagFGTSBB"}, {"pnlFGTSBB", "pnlDadosFavorecidoBB"}, {}, {}, {},
         {}, {}},
        {"BB 18: period, revenue, other entities; favoured hidden on the tax page", 1, "", "18", false, 0,
         {"pnlDataExercicioBB", "pnlReceitaTributoBB", "pnlValorOutrasEntidadesBB"},
         {"pnlFavorecidoBB", "pnlDadosFavorecidoBB", "pnlFGTSBB", "pnlParcelaTributoBB", "pnlIeTributoBB", "pnlDividaAtivaTributoBB",
          "pnlTipoServicoTributoBB"},
         {}, {}, {}, {}, {}},
        {"BB 21: period and state registration", 1, "", "21", false, 0, {"pnlDataExercicioBB", "pnlIeTributoBB"},
         {"pnlValorOutrasEntidadesBB", "pnlParcelaTributoBB"}, {}, {}, {}, {}, {}},
        {"BB 31: boleto purpose off", 1, "", "31", false, 0, {"pnlFavorecidoBB", "pnlDadosFavorecidoBB"}, {}, {}, {},
         {"rgTipoServicoDupBB"}, {}, {}},
        {"BB unlisted code: only the rules for every code", 1, "", "99", false, 0, {"pnlTipoServPagBB"}, {"ckPagFGTSBB"},
         {"pnlFavorecidoBB", "pnlDataExercicioBB"}, {"rgTipoServicoDupBB", "dbAgFornBB"}, {}, {"rgTipoServicoBB=20"}, {}},
        // Santander.
        {"Santander 01: observation, favoured bank off", 33, "", "01", false, 0,
         {"pnlObservacao", "pnlFavorecidoSantander", "pnlTipoServicoSantander"},
         {"pnlFGTSSantander", "pnlTipoContaSantander", "pnlCamaraCompensacaoSantander"}, {}, {},
         {"dbeCodBancoFornSantander", "psqBancoSantander1"}, {}, {}},
        {"Santander 03: account type and clearing shown", 33, "", "03", false, 0,
         {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander", "pnlObservacao"}, {"pnlFGTSSantander"}, {},
         {"dbeCodBancoFornSantander"}, {}, {}, {}},
        {"Santander 35: no observation", 33, "", "35", false, 0, {"pnlTipoServicoSantander"}, {"pnlObservacao", "pnlTipoContaSantander"},
         {"pnlFGTSSantander"}, {}, {}, {}, {}},
        {"Santander 16: reference on", 33, "", "16", false, 0, {"pnlDataExercicioSantander", "pnlTipoServicoTributoSantander"},
         {"pnlFavorecidoSantander", "pnlReceitaTributoSantander", "pnlObservacao"}, {}, {"dbeReferenciaTributoSantander"}, {}, {}, {}},
        {"Santander 17: reference off", 33, "", "17", false, 0, {}, {}, {}, {}, {"lblReferenciaTributoSantander"}, {}, {}},
        {"Santander 26: vehicle page hides the favoured", 33, "", "26", false, 0, {}, {"pnlFavorecidoSantander", "pnlDadosFavorecidoSantander"},
         {"pnlDataExercicioSantander"}, {}, {}, {}, {}},
        // Itaú.
        {"Itaú 01: every touched purpose but 22", 341, "", "01", false, 0, {"pnlFavorecidoItau"}, {}, {},
         {"dbAgFornItau", "lblContaFornItau"}, {},
         {"rgTipoServicoItau=10", "rgTipoServicoItau=15", "rgTipoServicoItau=20", "rgTipoServicoItau=30", "rgTipoServicoItau=80"},
         {"rgTipoServicoItau=22", "rgTipoServicoDupItau=20", "rgTipoServicoDupItau=98", "rgTipoServicoDupItau=22"}},
        {"Itaú 10: account edits and labels off", 341, "", "10", false, 0, {}, {}, {}, {},
         {"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "lblAgFornItau", "lblDigContaFornItau"},
         {"rgTipoServicoItau=10"}, {"rgTipoServicoItau=22"}},
        {"Itaú 05", 341, "", "05", false, 0, {}, {}, {}, {}, {},
         {"rgTipoServicoItau=10", "rgTipoServicoItau=20", "rgTipoServicoItau=40", "rgTipoServicoItau=80"},
         {"rgTipoServicoItau=15", "rgTipoServicoItau=30", "rgTipoServicoItau=60"}},
        {"Itaú 30 shows the payer", 341, "", "30", false, 0, {"pnlPagadorItau", "pnlDadosFavorecidoItau"}, {}, {}, {}, {},
         {"rgTipoServicoItau=20", "rgTipoServicoItau=80", "rgTipoServicoDupItau=20", "rgTipoServicoDupItau=98"},
         {"rgTipoServicoItau=10", "rgTipoServicoDupItau=22"}},
        {"Itaú 13 hides the payer", 341, "", "13", false, 0, {}, {"pnlPagadorItau"}, {}, {}, {}, {}, {}},
        {"Itaú 28: boleto item 22 only", 341, "", "28", false, 0, {}, {"pnlPagadorItau"}, {}, {}, {}, {"rgTipoServicoDupItau=22"},
         {"rgTipoServicoDupItau=20"}},
        {"Itaú 16: payment code and reference", 341, "", "16", false, 0,
         {"pnlFavorecidoItau", "pnlCodigoPagamento", "pnlNumReferenciaItau", "pnlTipoServicoTributoItau"},
         {"pnlDadosFavorecidoItau", "pnlHonorarioItau", "pnlReceitaTributoItau"}, {}, {}, {}, {"rgTipoServicoItau=22"},
         {"rgTipoServicoItau=20"}},
        {"Itaú 22: fees", 341, "", "22", false, 0, {"pnlHonorarioItau", "pnlIeTributoItau"}, {"pnlCodigoPagamento", "pnlNumReferenciaItau"},
         {}, {}, {}, {}, {}},
        {"Itaú 25: vehicle, favoured kept, its document hidden", 341, "", "25", false, 0, {"pnlFavorecidoItau"}, {"pnlDadosFavorecidoItau"},
         {"pnlDataExercicioItau"}, {}, {}, {"rgTipoServicoItau=22"}, {}},
        {"Itaú 45: key on, QR code off, no purpose", 341, "", "45", false, 0, {}, {}, {"pnlFavorecidoItau"}, {"cxTipoChave", "memoChave"},
         {"memoQRCode"}, {}, {"rgTipoServicoItau=20", "rgTipoServicoItau=22"}},
        {"Itaú 47: QR code on", 341, "", "47", false, 0, {}, {}, {}, {"memoQRCode"}, {"cxTipoChave", "memoChave"}, {}, {}},
        // Real.
        {"Real 01: favoured bank and search off", 356, "", "01", false, 0, {"pnlFavorecidoReal", "pnlParcelaIpvaReal"},
         {"pnlDataExercicio", "pnlFGTSReal", "ckPagFGTSReal"}, {}, {"dbCcFornReal", "rgTipoServicoDupReal"},
         {"dbeCodBancoFornReal", "psqBancoReal1"}, {}, {}},
        {"Real 10: account off", 356, "", "10", false, 0, {}, {"pnlDataExercicio"}, {}, {"dbeCodBancoFornReal"},
         {"dbCcFornReal", "dbDigCcFornReal"}, {}, {}},
        {"Real 19: service type only", 356, "", "19", false, 0, {"pnlTipoServicoTributoReal"},
         {"pnlDataExercicio", "pnlFavorecidoReal", "pnlValorOutrasEntidadesReal"}, {}, {}, {}, {}, {}},
        {"Real 27 hides the instalment too", 356, "", "27", false, 0, {}, {"pnlFavorecidoReal", "pnlParcelaIpvaReal"}, {}, {}, {}, {}, {}},
        {"Real 11 with FGTS", 356, "", "11", true, 0, {"pnlFGTSReal", "ckPagFGTSReal"}, {"pnlDadosFavorecidoReal"}, {}, {}, {}, {}, {}},
        {"Real 30: boleto purpose off", 356, "", "30", false, 0, {}, {}, {}, {}, {"rgTipoServicoDupReal"}, {}, {}},
        // Unibanco.
        {"Unibanco 01: purposes 1-4, clearing 8", 409, "", "01", false, 0, {"pnlFavorecidoUnb"}, {"pnlReceitaTributoUnb", "psqCodPagGPSUnb"},
         {}, {}, {}, {"rgTipoServicoUnb=1", "rgTipoServicoUnb=4", "rgCamaraCompensacaoUnb=8"}, {"rgTipoServicoUnb=7"}},
        {"Unibanco 03: no purpose, no TED Especial", 409, "", "03", false, 0, {}, {}, {}, {}, {}, {},
         {"rgTipoServicoUnb=1", "rgTipoServicoUnb=8", "rgCamaraCompensacaoUnb=8"}},
        {"Unibanco 04: purposes 7 and 8", 409, "", "04", false, 0, {}, {}, {}, {}, {}, {"rgTipoServicoUnb=7", "rgTipoServicoUnb=8"},
         {"rgTipoServicoUnb=2"}},
        {"Unibanco 05: revenue, reference off", 409, "", "05", false, 0,
         {"pnlFavorecidoUnb", "pnlDataExercicioUnb", "pnlReceitaTributoUnb", "pnlValorOutrasEntidadesUnb", "pnlTipoServicoTributoUnb"},
         {"pnlDadosFavorecidoUnb", "pnlTipoDocumentoTribUnb", "psqCodPagGPSUnb"}, {}, {}, {"dbeReferenciaTributoUnb"}, {}, {}},
        {"Unibanco 07: GPS type and search", 409, "", "07", false, 0, {"pnlTipoDocumentoTribUnb", "psqCodPagGPSUnb"},
         {"pnlReceitaTributoUnb", "pnlFGTSUnb"}, {}, {"lblReferenciaTributoUnb"}, {}, {}, {}},
        // Citibank.
        {"Citibank 073 shows the branch", 745, "", "073", false, 0, {"pnlFilialCCCtb", "pnlFavorecidoCtb"}, {}, {}, {}, {}, {}, {}},
        {"Citibank 081 hides it", 745, "", "081", false, 0, {"pnlDadosFavorecidoCtb"}, {"pnlFilialCCCtb"}, {}, {}, {}, {}, {}},
        // Bradesco CNAB 240.
        {"Bradesco 240 05", 237, "CNAB 240", "05", false, 0, {"pnlFavorecidoBradesco"}, {}, {}, {"dbAgFornBradesco"}, {},
         {"rgTipoServicoBradesco=01", "rgTipoServicoBradesco=03", "rgTipoServicoBradesco=06", "rgTipoServicoBradesco=09"},
         {"rgTipoServicoBradesco=02", "rgTipoServicoBradesco=05", "rgTipoServicoDupBradesco=20"}},
        {"Bradesco 240 02: account off", 237, "CNAB 240", "02", false, 0, {}, {}, {}, {},
         {"dbAgFornBradesco", "lblDigContaFornBradesco"}, {"rgTipoServicoBradesco=08"}, {"rgTipoServicoBradesco=04"}},
        {"Bradesco 240 13: boleto item 98 only", 237, "CNAB 240", "13", false, 0, {}, {}, {"pnlFavorecidoBradesco"}, {}, {},
         {"rgTipoServicoDupBradesco=98"}, {"rgTipoServicoDupBradesco=20", "rgTipoServicoBradesco=01"}},
        {"Bradesco 240 16", 237, "CNAB 240", "16", false, 0, {"pnlCodigoPagamentoBradesco", "pnlNumReferenciaBradesco"},
         {"pnlDadosFavorecidoBradesco", "pnlHonorarioBradesco"}, {}, {}, {}, {"rgTipoServicoBradesco=04"}, {}},
        {"Bradesco 240 47", 237, "CNAB 240", "47", false, 0, {}, {}, {}, {"DBM_pix_qrcode"}, {"cxDBRG_tipo_chave_pix", "DBM_chave_pix"}, {},
         {"rgTipoServicoBradesco=01"}},
        // Pagfor's DDA panel.
        {"Pagfor 30 with another favoured bank", 237, "", "30", false, 341, {"Panel14"}, {}, {}, {}, {}, {}, {}},
        {"Pagfor 30 with Bradesco favoured", 237, "", "30", false, 237, {}, {"Panel14"}, {}, {}, {}, {}, {}},
        {"Pagfor 30 without favoured bank", 237, "", "30", false, 0, {}, {"Panel14"}, {}, {}, {}, {}, {}},
        {"HSBC has no table", 399, "", "01", false, 0, {}, {}, {"pnlFavorecidoBB", "Panel14"}, {}, {}, {}, {}},
    };
    // The checks live in a separate function, so one trace per row covers all seven lists.
    for (const CasoGrupos& c : casos) confere(c);
    const GruposModalidade santander = GruposDaModalidade(33, {}, QStringLiteral("22"), false, 0);
    // The group result also says where the page's caption comes from. For bank 33 code "22" takes
    // the tax caption, "30" the text of the chooser and the unlisted "99" none.
    EXPECT_EQ(santander.legenda, LegendaPagina::Tributo);
    EXPECT_EQ(GruposDaModalidade(33, {}, QStringLiteral("30"), false, 0).legenda, LegendaPagina::Escolhedor);
    EXPECT_EQ(GruposDaModalidade(33, {}, QStringLiteral("99"), false, 0).legenda, LegendaPagina::Nenhuma);
}

namespace {

// Context with a supplier whose name, person type and CNPJ are filled, and with the named panels
// flagged as shown. A panel not named is missing from the flags; the rules treat that as hidden
// once at least one flag is set.
ContextoFavorecido contextoFavorecido(int banco, bool insercao, std::initializer_list<const char*> flags) {
    ContextoFavorecido c;
    c.insercao = insercao;
    c.banco = banco;
    for (const char* f : flags) c.flags[QString::fromLatin1(f)] = true;
    c.razaoFornecedor = QStringLiteral("FRIGORIFICO SUL LTDA");
    c.tipoPessoaFornecedor = QStringLiteral("J");
    c.cgcFornecedor = QStringLiteral("11222333000181");
    return c;
}

// Works on its own copy of the record and applies the writes in order, so the tests look at the
// state a user would end up with and not at each intermediate write.
RegistroModalidade aplica(RegistroModalidade r, const QList<Escrita>& escritas) {
    for (const Escrita& e : escritas) r[e.coluna] = e.valor;
    return r;
}

}  // namespace

// Takes DefaultsFavorecido through its sources in turn: the supplier, the title's own favoured
// party, the drawer and payer of bank 341, and the emptying of panels that are not shown. The
// record r is rebuilt for each scenario, so none depends on the one before.
TEST(ModalidadeFavorecido, NomeDocumentoSacadorPagadorEOcultos) {
    // A new BB record with both panels on: the supplier's name and document.
    RegistroModalidade r = aplica({}, DefaultsFavorecido({}, contextoFavorecido(1, true, {"pnlFavorecidoBB", "pnlDadosFavorecidoBB"})));
    // Name, person type and document all come from the supplier, because both panels are shown and
    // the new record has none of them.
    EXPECT_EQ(r.value("RAZAO_SOCIAL_FAVORECIDO").toString(), QStringLiteral("FRIGORIFICO SUL LTDA"));
    EXPECT_EQ(r.value("TIPO_PESSOA_FAVORECIDO").toString(), QStringLiteral("J"));
    EXPECT_EQ(r.value("CNPJ_CPF_FAVORECIDO").toString(), QStringLiteral("11222333000181"));

    // A typed name stays; so does an edited record's empty one.
    r = aplica(R({{"RAZAO_SOCIAL_FAVORECIDO", U("JOSÉ")}}),
               DefaultsFavorecido(R({{"RAZAO_SOCIAL_FAVORECIDO", U("JOSÉ")}}), contextoFavorecido(1, true, {"pnlFavorecidoBB", "pnlDadosFavorecidoBB"})));
    EXPECT_EQ(r.value("RAZAO_SOCIAL_FAVORECIDO").toString(), U("JOSÉ"));
    EXPECT_TRUE(DefaultsFavorecido({}, contextoFavorecido(1, false, {"pnlFavorecidoBB", "pnlDadosFavorecidoBB"})).isEmpty());

    // A BB tax page hid both panels: filled from the supplier, then emptied again.
    r = aplica({}, DefaultsFavorecido({}, contextoFavorecido(1, true, {"pnlFavorecidoSantander"})));
    // The flag set belongs to another bank's panel, so for bank 1 both panels count as hidden
    // while the set of flags is not empty. The columns end as empty text, so hidden data does not
    // go out with the payment. The next scenario passes no flags at all and expects no writes.
    EXPECT_EQ(r.value("RAZAO_SOCIAL_FAVORECIDO"), QVariant(QString()));
    EXPECT_EQ(r.value("TIPO_PESSOA_FAVORECIDO"), QVariant(QString()));
    EXPECT_EQ(r.value("CNPJ_CPF_FAVORECIDO"), QVariant(QString()));

    // No flag set at all: nothing is filled, nothing to empty.
    EXPECT_TRUE(DefaultsFavorecido({}, contextoFavorecido(1, true, {})).isEmpty());

    // Itaú, edited record: the drawer takes the favoured name, kind and document, the
    // payer the paying company, only where they are empty.
    ContextoFavorecido itau = contextoFavorecido(341, false, {"pnlFavorecidoItau", "pnlDadosFavorecidoItau"});
    // Marks the paying company's data as found; the three values below count only while this is
    // true. The end of this scenario turns it off again and expects no payer.
    itau.empresaEncontrada = true;
    itau.razaoEmpresa = QStringLiteral("ORBEX CARNES SA");
    itau.tipoPessoaEmpresa = QStringLiteral("J");
    itau.cgcEmpresa = QStringLiteral("99888777000166");
    // A complete favoured party different from the supplier in the context. The drawer must match
    // this record, which shows that it is copied from the record's favoured party and not from the
    // supplier.
    const RegistroModalidade existente = R({{"RAZAO_SOCIAL_FAVORECIDO", U("JOÃO DA SILVA")},
                                            {"TIPO_PESSOA_FAVORECIDO", U("F")},
                                            {"CNPJ_CPF_FAVORECIDO", U("52998224725")}});
    r = aplica(existente, DefaultsFavorecido(existente, itau));
    EXPECT_EQ(r.value("RAZAO_SOCIAL_SACADOR").toString(), U("JOÃO DA SILVA"));
    EXPECT_EQ(r.value("TIPO_PESSOA_SACADOR").toString(), U("F"));
    EXPECT_EQ(r.value("CNPJ_CPF_SACADOR").toString(), U("52998224725"));
    // The payer comes from the company and not from the favoured party. This record is not new, so
    // unlike the supplier's name, these defaults also apply to saved records.
    EXPECT_EQ(r.value("RAZAO_SOCIAL_PAGADOR").toString(), U("ORBEX CARNES SA"));
    EXPECT_EQ(r.value("CNPJ_CPF_PAGADOR").toString(), U("99888777000166"));
    const RegistroModalidade comSacador = R({{"RAZAO_SOCIAL_SACADOR", U("OUTRO")}, {"CNPJ_CPF_SACADOR", U("123")},
                                             {"RAZAO_SOCIAL_PAGADOR", U("PAGADOR")}, {"RAZAO_SOCIAL_FAVORECIDO", U("X")}});
    // Nothing is written although this record has no payer document and the context offers one. A
    // payer name that is already there stops the whole payer block, so a document of one party is
    // not joined to the name of another.
    EXPECT_TRUE(DefaultsFavorecido(comSacador, itau).isEmpty());
    // Without the paying company the payer stays empty.
    itau.empresaEncontrada = false;
    r = aplica(existente, DefaultsFavorecido(existente, itau));
    // Checks that the column is absent, not just empty: without the company no write to the payer
    // may be made.
    EXPECT_FALSE(r.contains("RAZAO_SOCIAL_PAGADOR"));

    // The title's own favoured party overwrites; its kind is the supplier's; a hidden
    // Sicoob favoured panel then empties name and document (account kept).
    ContextoFavorecido proprio = contextoFavorecido(756, true, {"PnlFavorecidoSicoob"});
    // A code other than 0 switches to the title's own favoured party, which must win over the
    // supplier's name and document set by the helper.
    proprio.titulo.codigoFavorecido = 7;
    // The kind belongs to the supplier and is "J", while the document below has the 11 digits of a
    // CPF. The final checks expect both to be kept as given, so the kind is not worked out from
    // the document's length.
    proprio.titulo.tipoPessoaFornecedor = QStringLiteral("J");
    proprio.titulo.cgcFavorecido = QStringLiteral("52998224725");
    proprio.titulo.razaoFavorecido = QStringLiteral("MARIA");
    proprio.titulo.banco = 104;
    proprio.titulo.agencia = QStringLiteral("1234");
    proprio.titulo.conta = QStringLiteral("5678");
    r = aplica({}, DefaultsFavorecido({}, proprio));
    // Bank and account survive while name and document are emptied. Hiding the favoured panel
    // affects who is paid on the screen, not the account the title supplied.
    EXPECT_EQ(r.value("CODIGO_BANCO_FORNECEDOR").toInt(), 104);
    EXPECT_EQ(r.value("CONTA_CORRENTE_FORNECEDOR").toString(), QStringLiteral("5678"));
    EXPECT_EQ(r.value("RAZAO_SOCIAL_FAVORECIDO"), QVariant(QString()));
    EXPECT_EQ(r.value("CNPJ_CPF_FAVORECIDO"), QVariant(QString()));
    // Setting this one flag changes the outcome from emptied to filled, which shows that bank 756
    // needs its document panel for the name as well; the panel flagged at the start is not enough.
    proprio.flags[QStringLiteral("PnlFavorecidoCPF_CNPJSicoob")] = true;
    r = aplica({}, DefaultsFavorecido({}, proprio));
    EXPECT_EQ(r.value("RAZAO_SOCIAL_FAVORECIDO").toString(), QStringLiteral("MARIA"));
    EXPECT_EQ(r.value("TIPO_PESSOA_FAVORECIDO").toString(), QStringLiteral("J"));
    EXPECT_EQ(r.value("CNPJ_CPF_FAVORECIDO").toString(), QStringLiteral("52998224725"));

    // Pagfor: the tab itself is the flag of both.
    r = aplica({}, DefaultsFavorecido({}, contextoFavorecido(237, true, {"TabBradesco"})));
    // Bank 237 has no separate panels to consult here, so a single flag on the tab must fill the
    // name and the document together.
    EXPECT_EQ(r.value("RAZAO_SOCIAL_FAVORECIDO").toString(), QStringLiteral("FRIGORIFICO SUL LTDA"));
    EXPECT_EQ(r.value("CNPJ_CPF_FAVORECIDO").toString(), QStringLiteral("11222333000181"));
}

// Checks the page chosen from the saved code when a record of bank 237 or 399 is shown, with the
// controls to show, hide, lock or open on it. Other banks and unlisted codes must return nothing.
TEST(ModalidadeShow, PaginasPagforEHsbcPeloCodigoGravado) {
    struct Caso {
        int banco;
        const char* codigo;
        const char* pagina;
        const char* legenda;
        // Four lists of control names in the order shown, hidden, read-only, editable. The rows
        // are filled by position, so swapping two lists still compiles and changes what is tested.
        std::vector<const char*> visiveis, ocultos, leitura, edicao;
        // The first flag empties the instruction field and is expected for bank 237 with "01"
        // only. The second runs the click that chooses between DOC and TED, and is expected for
        // "03", "07" and "08".
        bool instrucao, docTed;
    };
    // Codes "01" and "05" share a page and swap two pairs of controls, so each run has to set both
    // pairs or the previous record's state would remain. "07" and "08" share page and visible
    // fields, but DBEdit1 is locked for the first and open for the second.
    const Caso casos[] = {
        {237, "01", "TabSheet_cc", "Crédito em Conta Corrente", {"Label45", "AdrockRadioGroup5"}, {"Label3", "AdrockDBDateTimeEdit1"}, {}, {"DBEdit1"},
         true, false},
        {237, "02", "TabSheet_ChequeOp", "", {}, {}, {"DBEdit1"}, {}, false, false},
        {237, "03", "TabSheet_doc", "DOC - Documento de Ordem de Crédito", {}, {"Label2", "AdrockDBDateTimeEdit4"}, {}, {"DBEdit1"}, false, true},
        {237, "05", "TabSheet_cc", "Crédito em Conta Corrente Real Time", {"Label3", "AdrockDBDateTimeEdit1"}, {"Label45", "AdrockRadioGroup5"}, {},
         {"DBEdit1"}, false, false},
        {237, "07", "TabSheet_doc", "TED CIP", {"Label2", "AdrockDBDateTimeEdit4"}, {}, {"DBEdit1"}, {}, false, true},
        {237, "08", "TabSheet_doc", "TED STR", {"Label2", "AdrockDBDateTimeEdit4"}, {}, {}, {"DBEdit1"}, false, true},
        {237, "31", "TabSheet_terceiro", "", {}, {}, {"DBEdit1"}, {}, false, false},
        {399, "02", "TabSheet1", "Crédito Administrativo", {}, {"DBEdit11", "SpeedButton9"}, {"DBEdit8", "DBEdit10"}, {"DBEdit7", "DBEdit3"},
         false, false},
        {399, "05", "TabSheet1", "Crédito em Conta Poupança", {}, {"AdrockRadioGroup5", "Label17"}, {"DBEdit7", "DBEdit9"}, {"DBEdit8"}, false,
         false},
        {399, "34", "TabSheet1", "Arrecadação de Tributos Federeais", {"Label17", "DBEdit11", "DBText4", "SpeedButton9"}, {},
         {"DBEdit7", "DBEdit8", "AdrockDBRadioGroup12"}, {}, false, false},
        {399, "31", "TabSheet2", "Liquidação de Títulos em Carteira em outros Bancos", {}, {}, {}, {}, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + "/" + c.codigo);
        const std::optional<PaginaPeloCodigoShow> p = PaginaPagforHsbc(c.banco, QString::fromLatin1(c.codigo));
        // Ends the test when no page comes back, since each check below reads through the
        // optional.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->pagina, QString::fromLatin1(c.pagina));
        EXPECT_EQ(p->legenda, U(c.legenda));
        for (const char* n : c.visiveis) EXPECT_EQ(p->grupos.visiveis.value(QString::fromLatin1(n), false), true) << n;
        for (const char* n : c.ocultos) EXPECT_EQ(p->grupos.visiveis.value(QString::fromLatin1(n), true), false) << n;
        // Looks for an explicit true and the next line for an explicit false. The defaults are the
        // opposites, so a control missing from the map fails either way.
        for (const char* n : c.leitura) EXPECT_EQ(p->somenteLeitura.value(QString::fromLatin1(n), false), true) << n;
        for (const char* n : c.edicao) EXPECT_EQ(p->somenteLeitura.value(QString::fromLatin1(n), true), false) << n;
        EXPECT_EQ(p->esvaziaInstrucao, c.instrucao);
        EXPECT_EQ(p->cliqueDocTed, c.docTed);
    }
    EXPECT_FALSE(PaginaPagforHsbc(237, QStringLiteral("30")).has_value()) << "pages the show leaves as they are";
    // An unlisted code on bank 399 and, below it, a bank outside this function both give an empty
    // optional, which tells the caller to keep the page as it is.
    EXPECT_FALSE(PaginaPagforHsbc(399, QStringLiteral("08")).has_value());
    EXPECT_FALSE(PaginaPagforHsbc(1, QStringLiteral("01")).has_value());
}
