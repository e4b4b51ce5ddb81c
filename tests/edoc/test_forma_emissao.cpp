// The emission forms of the console's mode box and the manager's texts about them, as
// pure functions: the form of an item, the contingency reasons, the manager's mode
// words, the status reply, a mode-change reply, the configuration lines and the
// contingency registration of a consult line.

#include <gtest/gtest.h>

#include "src/edoc/nfe/FormaEmissao.h"

using namespace edoc;

namespace {

// The box hands over an index and a text, and neither is enough alone: index 2 is "SVC-AN" or
// "SVC-RS" by its text, while index 1 ignores the text. What matches nothing falls back to code 1,
// "Normal": the unlisted "SCAN", the empty box at -1, and "epec", because capitals count in the
// comparison.
TEST(FormaEmissao, ItemDaCaixaDaOCodigoEADescricao) {
    struct Caso {
        int indice;
        const char* texto;
        int codigo;
        const char* descricao;
    };
    // The second item is FS-DA whatever it reads; the others by their text.
    const Caso casos[] = {
        {0, "Normal", 1, "Normal"},         {1, "FS-DA", 5, "FS-DA"},   {1, "FS-DA (Desabilitado)", 5, "FS-DA"},
        {2, "SVC-AN", 6, "SVC-AN"},         {2, "SVC-RS", 7, "SVC-RS"}, {3, "EPEC", 4, "EPEC"},
        {2, "SCAN", 1, "Normal"},           {-1, "", 1, "Normal"},      {3, "epec", 1, "Normal"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const TFormaEmissao f = formaEmissaoDoModo(c.indice, QString::fromUtf8(c.texto));
        EXPECT_EQ(f.codigo, c.codigo);
        EXPECT_EQ(f.descricao, QString::fromUtf8(c.descricao));
        // A contingency form comes back without reasons too: choosing the item does not fill them.
        EXPECT_TRUE(f.MotivoContingencia.isEmpty());
    }
}

// The text is cut at the semicolons, and pieces that are blank once trimmed are dropped. The first
// sample cuts into four pieces, one of blanks and one empty after the last semicolon, so two
// reasons remain in their order.
TEST(FormaEmissao, MotivosSoOsNaoVaziosAparadosEmOrdem) {
    EXPECT_EQ(motivosContingencia(QStringLiteral(" Falha de comunicação ;  ;Instabilidade da SEFAZ;")),
              (QStringList{"Falha de comunicação", "Instabilidade da SEFAZ"}));
    EXPECT_TRUE(motivosContingencia({}).isEmpty());
    EXPECT_TRUE(motivosContingencia(QStringLiteral(" ; ;")).isEmpty());
}

TEST(FormaEmissao, PalavrasDoModoIdaEVolta) {
    // The description the box shows, the word sent to the manager, and the item the
    // manager's word selects when the status reports it.
    struct Caso {
        const char* descricao;
        const char* palavra;
        // The way back is not one to one: both SVC words select item 2, so the index alone cannot
        // tell them apart and the item's text has to.
        int indice;
    };
    const Caso casos[] = {{"Normal", "Normal", 0}, {"FS-DA", "FSDA", 1}, {"SVC-AN", "SVCAN", 2},
                          {"SVC-RS", "SVCRS", 2}, {"EPEC", "EPEC", 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(palavraModoManager(QString::fromUtf8(c.descricao)), QString::fromUtf8(c.palavra));
        EXPECT_EQ(indiceModoStatus(QString::fromUtf8(c.palavra)), c.indice);
    }
    // "FS" selects the same item as "FSDA", the word that palavraModoManager gives for "FS-DA".
    EXPECT_EQ(indiceModoStatus(QStringLiteral("FS")), 1);
    // Exact words: capitals or anything else leave the box alone.
    EXPECT_EQ(indiceModoStatus(QStringLiteral("NORMAL")), -1);
    EXPECT_EQ(indiceModoStatus(QStringLiteral("SCAN")), -1);
    EXPECT_EQ(indiceModoStatus({}), -1);
}

// One reader takes replies split by line breaks, by "|" or by ";". SCAN and NORMAL carry a code
// and then a description, and the description is what is kept: "SCAN=108|Serviço Paralisado
// Momentaneamente|" gives the words without the 108.
TEST(FormaEmissao, RespostasDeStatus) {
    struct Caso {
        const char* nome;
        const char* resposta;
        const char* ambiente;
        const char* modo;
        const char* scan;
        const char* sefaz;
    };
    // The third case has no statistics heading after NORMAL, and sefaz stays empty although SCAN
    // is still read. An empty reply gives four empty fields, not an error.
    const Caso casos[] = {
        {"linhas do manager",
         "[Status]\r\nAMBIENTE=2 - Homologação|\r\nMODOATUAL=Normal|\r\nSCAN=108|Serviço Paralisado Momentaneamente|\r\n"
         "NORMAL=107|Serviço em Operação|\r\n[Estatística]\r\nTEMPOMEDIO=1",
         "2 - Homologação", "Normal", "Serviço Paralisado Momentaneamente", "Serviço em Operação"},
        {"numa linha com ponto e vírgula",
         "AMBIENTE=1 - Produção;MODOATUAL=FSDA;SCAN=107;Serviço em Operação;NORMAL=999;Erro não catalogado;[Estatística]",
         "1 - Produção", "FSDA", "Serviço em Operação", "Erro não catalogado"},
        {"sem estatística", "AMBIENTE=2|MODOATUAL=EPEC|SCAN=107|Ok|NORMAL=107|Ok", "2", "EPEC", "Ok", ""},
        {"vazia", "", "", "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const StatusServico s = lerStatusServico(QString::fromUtf8(c.resposta));
        EXPECT_EQ(s.ambiente, QString::fromUtf8(c.ambiente));
        EXPECT_EQ(s.modo, QString::fromUtf8(c.modo));
        EXPECT_EQ(s.scan, QString::fromUtf8(c.scan));
        EXPECT_EQ(s.sefaz, QString::fromUtf8(c.sefaz));
    }
}

TEST(FormaEmissao, RetornoDoModoEConfiguracao) {
    // The reply is cut at the first delimiter only, so a later "#@" stays in the text. Without the
    // delimiter the whole reply is kept, trimmed.
    EXPECT_EQ(textoRetornoModo(QStringLiteral("OK|Modo de emissão alterado para FSDA "), QStringLiteral("|")),
              "Modo de emissão alterado para FSDA");
    EXPECT_EQ(textoRetornoModo(QStringLiteral("OK#@Modo alterado#@x"), QStringLiteral("#@")), "Modo alterado#@x");
    EXPECT_EQ(textoRetornoModo(QStringLiteral(" sem delimitador "), QStringLiteral("|")), "sem delimitador");

    // The second key is written in lower case with blanks around the "=", and is still found as
    // "NumeroAutomatico". An absent key and an empty configuration both give an empty text.
    const QString config = QStringLiteral("Versao=4.00\r\nnumeroautomatico = 1\r\nAmbiente=2\r\n");
    EXPECT_EQ(valorConfiguracao(config, QStringLiteral("NumeroAutomatico")), "1");
    EXPECT_EQ(valorConfiguracao(config, QStringLiteral("Ambiente")), "2");
    EXPECT_EQ(valorConfiguracao(config, QStringLiteral("Modo")), "");
    EXPECT_EQ(valorConfiguracao({}, QStringLiteral("NumeroAutomatico")), "");
}

TEST(FormaEmissao, RegistroEmContingenciaPorModo) {
    struct Caso {
        const char* modo;
        const char* linha;
        bool registrada;
    };
    // The mode decides which words count. REGISTRADA is enough under "CONTINGENCIA", not under
    // "Normal", and not under "FS-DA" when the line says AUTORIZADO. "EPEC RECEBIDO" with 136 is
    // no contingency registration, while the longer text with 124 is.
    const Caso casos[] = {
        {"FS-DA", "|KEY|999|NFE REGISTRADA EM CONTINGENCIA|REGISTRADA|", true},
        {"FS-DA", "|KEY|100|AUTORIZADO|REGISTRADA|", false},
        {"CONTINGENCIA", "|KEY||REGISTRADA|", true},
        {"DPEC", "|KEY|124|DPEC RECEBIDO PELO SISTEMA|", true},
        {"DPEC", "|KEY|124|EPEC RECEBIDO|", false},
        {"EPEC", "|KEY|124|EPEC ENVIADO|", true},
        {"EPEC", "|KEY|124|EPEC RECEBIDO PELO SISTEMA DE EVENTO|", true},
        {"EPEC", "|KEY|136|EPEC RECEBIDO|", false},
        {"Normal", "|KEY|999|REGISTRADA|", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.linha);
        EXPECT_EQ(registradaEmContingencia(QString::fromUtf8(c.modo), QString::fromUtf8(c.linha)), c.registrada);
    }
}

}  // namespace
