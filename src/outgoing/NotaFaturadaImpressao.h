#pragma once

// Numbering and printing of the invoices of a shipping list, apart from the list's
// window: the list (TF_Nota_Faturada) hands over the rows its grid has selected, its
// state and the shipping list's context; these functions do the rest.
//
// - The invoice print collects the keys of the selection (ORBEX.CLAUSULA_IN key 0 for
//   packing companies, the list's `clausula_in` for the others), stops at an order
//   whose invoice value differs from its titles (TF_Faturamento_Mensagem), asks the
//   first pre-printed form number (TF_Numero_Nota), and hands the invoices to the NF-e
//   text (TF_NFe::gerarNFe, mode "F"), to the simplified document of the categories
//   without fiscal validity, or to the printing routine named by "imprime_nota_saida".
// - The duplicate print collects the keys (key 1, and key 0 or `clausula_in`) for the
//   routine named by "imprime_duplicata"; the four duplicate statements are here, one
//   of which the list keeps in `sql_impressao_duplicata`.
// - The finalization statements and the text helpers are offered to those routines.
//
// The module registers no printing routine of its own (U_ORBEX_Impressao), so the
// named routines end in their failure messages unless something registers one.

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

#include "src/incoming/U_NFe.h"

namespace db {
class Database;
}

class TF_Nota_Faturada;

// A printing routine as the module would register it under the configured name: it
// receives the list with its selection, datasets and state.
using TRotinaImpressaoNotaFaturada = void(TF_Nota_Faturada& Lista);

// Text helpers of the printing routines.
// "12" to 5 gives "00012"; a longer text is kept whole.
QString RetZero(const QString& ZEROS, int QUANT);
// The same with blanks on the left.
QString RetRec(const QString& Texto, int QUANT);
// Blanks appended up to QUANT characters, then cut to QUANT.
QString RetSpace(const QString& Space, int QUANT);
// `linhas` empty lines on the form's text file (none when 0 or less).
void pula_linha(QTextStream& arquivo, int linhas);

namespace outgoing {

// One row of the list's selection, as the grid holds it.
struct NotaSelecionada {
    double sequencialNotaSaida = 0;
    double sequencialPedido = 0;
    QString descricaoSituacao;         // DESCRICAO_SITUACAO: "Gerada", "Impressa", "Cancelada", "Denegada"
    int geraDocSemValidadeFiscal = 0;  // of the order's category
    QString codigoPais;                // of the issuing company
    QString operacaoPedido;            // of the order's category
    double existeTitulo = 0;
};

// What the print reads of the list, its context and the sales parameters.
struct ContextoImpressaoNotas {
    bool frigorifico = false;  // the list's company is a packing company ("FRIG", "SOAP")
    int utilizaNfe = 0;
    int tipoAmbiente = 0;      // 1 production, 2 homologation
    double controlaFormulario = 0;
    int travarFatValorDivergente = 0;
    double empresa = 0;        // the context's company
    QString serieCategoria;    // of the current invoice's category
    QString especieCategoria;
};

// The list's fields that the print writes (the routines read them afterwards).
struct EstadoListaImpressao {
    QString& clausula_in;
    double& numero_nota_inicial;
    double& v_numero_aux;
    QString& v_aux;
};

// What the selection gives, cancelled and denied invoices left out.
struct SelecaoNotas {
    std::vector<double> chave0;   // keys for ORBEX.CLAUSULA_IN key 0
    QStringList clausulaIn;       // keys for the list's `clausula_in`
    TNronf notasNFe;              // keys for the NF-e text
    bool documentoSemValidade = false;
    std::vector<const NotaSelecionada*> conferir;  // invoices whose order value is checked against its titles
};
SelecaoNotas SelecionaNotas(const std::vector<NotaSelecionada>& selecao, const ContextoImpressaoNotas& contexto);

// The order's invoice value (Q_ConferePedido) and the sum of its titles
// (Q_ConfereTitulo).
struct ConferenciaPedido {
    double valorPedido = 0;
    double valorTitulos = 0;
    bool diverge() const;
};
ConferenciaPedido ConferePedido(db::Database& base, double sequencialPedido);

// The two texts of the divergence panel.
QStringList TextosDivergencia(double sequencialPedido, const ConferenciaPedido& c, bool travado);

// The number proposed for the first pre-printed form (v_numero_aux).
double NumeroFormularioProposto(db::Database& base, const ContextoImpressaoNotas& contexto);

// True when an invoice of the company with that number, series and species exists.
bool NumeroNotaJaImpresso(db::Database& base, double empresa, double numero, const QString& serie, const QString& especie);

// The routines named by "imprime_nota_saida" and "imprime_duplicata" called with the
// list; a missing one shows its failure message ("Não foi possível executar a
// impressão da(s) nota(s)!" / "... duplicata(s)!") and gives false.
bool ExecutaRotinaNotas(TF_Nota_Faturada& lista);
bool ExecutaRotinaDuplicatas(TF_Nota_Faturada& lista);

// The NF-e text of the shipping list's invoices: the NF-e form created, shown, its
// generation run and the form released, also when the generation fails.
void GeraNFeNotasFaturadas(TNronf& notas, int quantidade, const QString& tipo, double numeroInicial, int funcaoEmissor);

// What the invoice print calls outside itself. Empty members take the defaults: the
// NF-e form (GeraNFeNotasFaturadas) and the preview of the simplified document; the
// routine is the list's (ExecutaRotinaNotas). Tests read what was handed over.
struct AcoesImpressaoNotas {
    std::function<void(TNronf& notas, int quantidade, const QString& tipo, double numeroInicial, int funcaoEmissor)> geraNFe;
    std::function<void()> mostraDocumentoSemValidade;
    std::function<void()> rotina;
};

// The invoice print ("&Nota Fiscal") on the list's selection. Returns false when it
// stopped (no selection, a divergence, a refused or cancelled number) without
// printing; `focaGrade` is called when the grid must take the focus.
bool ImprimeNotasFaturadas(db::Database& base, const std::vector<NotaSelecionada>& selecao, bool atualSelecionada,
                           const ContextoImpressaoNotas& contexto, EstadoListaImpressao estado, const AcoesImpressaoNotas& acoes,
                           const std::function<void()>& focaGrade);

// The duplicate print ("&Duplicata"): keys under key 1 and, for packing companies,
// key 0, for the others in `clausula_in`; then `rotina` (the list's
// ExecutaRotinaDuplicatas). False when nothing was selected or the routine is missing.
bool ImprimeDuplicatasFaturadas(const std::vector<double>& selecao, bool frigorifico, QString& clausula_in,
                                bool& VerificouCondEspeciais, const std::function<bool()>& rotina);

// The duplicate print of the manual-invoice list through its hidden list: the manual
// invoice under key 0 and in `clausula_in` ("Não há duplicatas a serem impressas !"
// without one), then `rotina`.
bool ImprimeDuplicataNotaAvulsa(double sequencialNotaSaida, QString& clausula_in, bool& VerificouCondEspeciais,
                                const std::function<bool()>& rotina);

// The four duplicate statements: one row per receivable title (per installment for
// the one without titles); the routine appends the selection of the invoices to the
// WHERE clause ("AND NS.SEQUENCIAL_NOTA_SAIDA IN (...)").
QStringList SqlImpressaoDuplicata();           // Q_Impressao_Duplicata: not packing companies, kind 'CA'
QStringList SqlImpressaoDuplicataMetodoC();    // Q_Impressao_Duplicata_MetodoC: packing companies
QStringList SqlDuplicataSemTitulo();           // Q_DuplicataSemTitulo: representatives of commission type 3
QStringList SqlDuplicataMarchant();            // Q_Duplicata_Marchant: meat-dealer or distributed lists

// The print finalization of one invoice, each one transaction of its own that
// commits (as the routines expect them): the number `nota` on the invoice ('I',
// series '1' or the given series and species), on the order's print date, on the
// renumbered titles and on the company's NOTA_SAIDA_SEQUENCIA. The number is confirmed
// under its range's lock (company, series, species) until the commit; one that another
// invoice of the range has is refused ("Já existe uma Nota com o número ... na série
// ...!") and nothing is written.
void Q_Atualiza_Nota(db::Database& base, double nota, double sequencialNotaSaida, double sequencialPedido, double empresa);
void Q_Atualiza_NotaC(db::Database& base, double nota, double sequencialNotaSaida, double sequencialPedido, double empresa,
                      const QString& serie, const QString& especie);
void Q_Atualiza_Titulo(db::Database& base, double nota, double sequencialNotaSaida, double sequencialPedido);

}  // namespace outgoing
