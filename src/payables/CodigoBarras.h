#pragma once

// The rules of the boleto and collection codes that the payment-modality editor
// applies to what the user types or the serial reader sends: the checks before a code
// is accepted, the rebuild of a boleto barcode from its typeable line, the split of a
// code into the modality record's columns by the layout that the bank registry keeps
// per barcode type, and the decomposition of a utility or tax collection barcode into
// its typeable-line blocks, value and due date. None of them touches a window or the
// database: the editor reads the layout and the record's columns and applies the
// result.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <stdexcept>
#include <vector>

// A code the user gave is refused. The message is the one the editor shows in an error
// dialog before it aborts silently; nothing of the record has changed.
class ECodigoRecusado : public std::runtime_error {
public:
    explicit ECodigoRecusado(const QString& mensagem);
    QString Mensagem() const { return QString::fromUtf8(what()); }
};

// The index of a member's " Tipo Lay-Out " radio group, which is also the layout's TIPO.
enum TTipoLayoutCodigo { tlCodigoBarra = 0, tlLinhaDigitavel = 1 };

// Boleto codes -------------------------------------------------------------------

// The check a boleto code passes on leaving its field, for the modalities a member
// validates. Empty when the code passes, else the error the member shows. A code with
// a character other than a digit, or too short for the positions the check digits are
// read from (5 for a barcode, 32 for a typeable line), is refused here before any
// check digit is read, with the member's length or check message.
std::optional<QString> RecusaCodigoBoleto(const QString& codigo, int tipoLayout);

// The 44-digit barcode of a 47-digit typeable line: bank and currency, the general
// digit, due-date factor and value, then the free field without the field digits.
// Validates nothing; a short line gives a short result.
QString LinhaDigitavelParaCodigoBarra(const QString& linhaDigitavel);

// The split of a code by layout ---------------------------------------------------

// One row of a barcode type's layout (ORBEX_FIN.V_CONFIG_BOLETO).
struct TLinhaLeiauteBoleto {
    int ORDEM = 0;
    QString NOME_CAMPO;
    QString DESCRICAO;
    int POSICAO = 0;  // first position of the piece, counted from 1
    int TAMANHO = 0;
};

// How a record column takes a text assigned to it, as the dataset's fields do: a number
// column converts the text (and a joined piece is appended to its value as it reads
// back), a text column keeps it.
enum class TTipoColunaBoleto { Texto, Inteiro, PontoFlutuante };

struct TColunaModalidade {
    QString Nome;
    TTipoColunaBoleto Tipo = TTipoColunaBoleto::Texto;
};

// The value a column receives: a double for a floating-point column, a qint64 for an
// integer one, a QString for text; NULL for a column that the layout names but whose
// pieces were all empty (the split clears every column it names).
struct TValorCampoBoleto {
    QString NOME_CAMPO;
    QVariant Valor;
};

// The layout's end position: the largest POSICAO + TAMANHO - 1 over its rows; 0 for no rows.
int PosicaoMaxima(const std::vector<TLinhaLeiauteBoleto>& leiaute);

// Splits `codigo` by the rows of one layout, taken in ORDEM: every column the layout
// names, in the order it is first named, with its pieces joined. VALOR_DOCUMENTO's
// first piece is the value in cents.
// Throws ECodigoRecusado when the code is shorter than the layout's end position, and
// when a row names a column that is not among `colunas` (the record's columns), before
// anything is split. A piece that does not read as the number its column holds throws
// EConvertError (src/frame/Rotinas.h), which reaches the error window.
std::vector<TValorCampoBoleto> DivideCodigoBoleto(const QString& codigo,
                                                  std::vector<TLinhaLeiauteBoleto> leiaute,
                                                  const std::vector<TColunaModalidade>& colunas);

// Collection barcodes of utilities and taxes ---------------------------------------

struct TCodBarFEBRABAN {
    QString codigoBarra;
    // 11 barcode digits followed by their check digit.
    QString linhaDigitavelBloco1;
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    // The due date the barcode carries; null when it carries none, when its free field
    // does not start with a date, or when that date is before the title's issue date.
    QDate DataVencimento;
    double Valor = 0;
};

// Decomposes a 44-digit collection barcode. The check digits of the blocks and the
// general digit are modulo 10 when the value identifier (position 3) is 6 or 7, else
// modulo 11. `dataEmissao` is the title's issue date; a null one admits any due date.
// Throws ECodigoRecusado with the length message unless the code is exactly 44 digits,
// and with the check-digit message when the general digit (position 4) is wrong.
TCodBarFEBRABAN DecompoeCodigoBarraArrecadacao(const QString& codigoBarra, const QDate& dataEmissao);

// True when a 44-character barcode carries a due date that
// DecompoeCodigoBarraArrecadacao would keep.
bool CodigoBarraTemVencimento(const QString& codigoBarra, const QDate& dataEmissao);

// The boleto members of the modality editor ----------------------------------------

// One bank tab's boleto input: the page, the plain code field, its " Tipo Lay-Out "
// radio, the grid's value field, the clear button, the modalities whose code is
// checked on leaving the field, and the tab's supplier-bank field that must be filled
// first (Sofisa, Banrisul, Sicoob; empty elsewhere).
struct TMembroBoleto {
    QString pagina;
    QString campo;
    QString radio;
    QString valorGrade;
    QString limpa;
    QStringList validadas;
    QString bancoFornecedor;
    bool santander = false;  // also keeps the 44-digit barcode in CODIGO_BARRA_BOLETO
    bool apara = false;      // Citibank trims the code before Enter's tests
};

// The member of the record's paying bank (237 by its LEIAUTE_PAGFOR); none for a bank
// without a boleto tab.
std::optional<TMembroBoleto> MembroBoleto(int banco, const QString& leiautePagfor);
// All twelve, in the order of the bank tabs.
const std::vector<TMembroBoleto>& MembrosBoleto();

// What the code field's Enter does: split when the code (trimmed for Citibank) is
// neither empty nor exactly "!".
bool EnterDivideCodigo(const TMembroBoleto& membro, const QString& codigo);

// The collection members of the modality editor -------------------------------------

// One bank tab's "Contas e Tributos com Código de Barras" page: the barcode field and the
// four typeable-line block fields bound to the record, the layout radio, the due-date
// and value editors and the two clear buttons.
struct TMembroArrecadacao {
    int banco = 0;
    QString pagina;
    QString campo;
    QStringList blocos;
    QString radio;
    QString vencimento;
    QString valor;
    QString limpaBarra;
    QString limpaLinha;
    bool santander = false;      // the value also goes to VALOR_DOCUMENTO
    bool focoNoCodigo = false;   // Sofisa, Banrisul: the block-1 message focuses the barcode field
                                 // and the check-digit message block 1
};

std::optional<TMembroArrecadacao> MembroArrecadacao(int banco, const QString& leiautePagfor);
const std::vector<TMembroArrecadacao>& MembrosArrecadacao();

// A block of the typeable line refused on leaving it.
enum class TRecusaBloco { Tamanho, Bloco1, Digito };
struct TBlocoRecusado {
    TRecusaBloco motivo;
    QString mensagem;
    bool erro = false;  // an error dialog; the two length messages are warnings
};
// The checks of a block left by the user (`bloco`), with the first block as typed; none
// for an empty block.
std::optional<TBlocoRecusado> RecusaBlocoArrecadacao(const QString& bloco, const QString& bloco1);
// The 44-digit barcode of four complete blocks (each block's first 11 characters); empty
// unless the blocks join into 48 characters.
QString CodigoBarraDosBlocos(const QStringList& blocos);
