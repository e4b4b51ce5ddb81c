#pragma once

// The payment-modality record's rules that need neither a window nor the database:
// what picking a modality in each bank's chooser writes into the record, the checks
// and corrections before a record is posted, the title's portfolio value when its
// modality list opens, the defaults of a new record, and the PIX key entry rules.
// The editor and the title editor read what the database holds, hand it in here and
// only apply what comes back.
//
// A record is its columns by upper-case name. As on the plant's database an empty
// text counts as null wherever a rule asks whether a column is filled.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace payables {

using RegistroModalidade = QVariantMap;

// One column write: a null value clears the column; an empty text empties it.
struct Escrita {
    QString coluna;
    QVariant valor;
    bool operator==(const Escrita& o) const { return coluna == o.coluna && valor == o.valor; }
};

enum class TipoDialogo { Aviso, Erro, Informacao };

struct Recusa {
    QString mensagem;
    TipoDialogo tipo = TipoDialogo::Aviso;
    QString foco;  // the editor's control to focus when it can ("DBEdit1", "DBComboBox1"), or empty
};

// The columns written, in order (applied even when a later rule refuses, as the
// record's fields already hold them), and the refusal that stops the post.
struct Decisao {
    QList<Escrita> escritas;
    std::optional<Recusa> recusa;
};

// The record's 73 stored columns in the order of its insert statement.
const QStringList& ColunasModalidade();

// Code lists of the modality editor are comma-separated texts; a code belongs to a
// list when the text contains it (so "1" belongs to "01,11").
bool CodigoNaLista(const QString& codigo, const QString& lista);

// Choosers ------------------------------------------------------------------------

enum class Escolhedor { Pagfor, HSBC, Brasil, Real, Unibanco, Citibank, Itau, Santander, BradescoCnab240 };

struct ItemModalidade {
    QString texto;   // stored in DESCRICAO_MODALIDADE
    QString codigo;  // written into MODALIDADE_PAGAMENTO; empty for HSBC's blank item
};

// The chooser's items in the order the list holds them.
const QList<ItemModalidade>& ItensModalidade(Escolhedor escolhedor);

struct ContextoEscolha {
    bool insercao = false;            // the record is new and not yet posted
    QString chavePixFornecedor;       // the title's supplier's PIX key and key type
    QString tipoChaveFornecedor;
    QString observacaoPagfor;         // the title's electronic-payment observation
};

struct EscolhaModalidade {
    QList<Escrita> escritas;        // MODALIDADE_PAGAMENTO first, then what the item implies
    QString pagina;                 // the sub-page made active (empty: the pages stay)
    QString legenda;                // its caption (empty: unchanged)
    bool visibilidade = false;      // the chooser then runs the field visibility routine
    bool releBancoFavorecido = false;  // Santander: the favoured bank is read again
    bool nomeBancoFavorecido = false;  // the favoured bank's name is looked up again
    QString aviso;                  // informative message; the choice stands
    QString tituloAviso;
    TipoDialogo tipoAviso = TipoDialogo::Aviso;
};

// What picking item `item` of the chooser writes, for the record as it stands. An
// item outside the list writes nothing. Banco do Brasil (SetaModalidadeBB) writes
// nothing unless the record's paying bank is 1; there, with no item chosen, it still
// clears the INSS parameter and writes the new record's defaults.
EscolhaModalidade EscolheModalidade(Escolhedor escolhedor, int item, const RegistroModalidade& registro,
                                    const ContextoEscolha& contexto);

// Field visibility: the sub-page of a bank tab ------------------------------------

struct PaginaModalidade {
    bool conhecido = false;       // false: a code the bank's table does not list; the pages stay
    QString pagina;               // the page made active with its tab shown (empty: none)
    bool soEla = true;            // the tabs of the bank's other pages are hidden
    QStringList mantidas;         // pages whose tab keeps its state when soEla
    QStringList tambem;           // pages whose tab is shown as well
    QString legendaExercicio;     // the caption of the tax period (empty: unchanged)
    bool grade = false;           // the boleto field grid is rebuilt
    QList<Escrita> escritas;      // the few column writes of the visibility run
};

// The sub-page shown for the record's modality on its bank's tab, the tax period's
// caption and the writes of the run. `fgts` is PAGAMENTO_FGTS = 1. Banks without a
// table (HSBC, Banrisul, Sofisa, Sicoob and any other) give an unknown code.
PaginaModalidade PaginaDaModalidade(int banco, const QString& leiautePagfor, const QString& codigo, bool fgts);

struct FavorecidoTitulo {
    double codigoFavorecido = 0;
    QString tipoPessoaFornecedor;
    QVariant cgcFavorecido, razaoFavorecido, banco, agencia, digitoAgencia, conta, digitoConta;
};

// Field visibility: the groups, enablings and radio items of a bank tab ----------

enum class LegendaPagina { Nenhuma, Escolhedor, Tributo };

struct GruposModalidade {
    QMap<QString, bool> visiveis;     // panels, check boxes and buttons by name: shown or hidden
    QMap<QString, bool> habilitados;  // controls by name: enabled or disabled
    // Radio groups by name: each touched item's value and whether it accepts a choice.
    QMap<QString, QMap<QString, bool>> itens;
    // Santander: the active page takes the chooser's text (or DESCRICAO_MODALIDADE),
    // tax pages behind "Tributos e Impostos SEM código de barras - ".
    LegendaPagina legenda = LegendaPagina::Nenhuma;
};

// The field groups of the bank tab for the record's modality (Banco do Brasil, Santander,
// Itaú, Real, Unibanco, Citibank and both Bradesco layouts). Groups a code does not
// name are absent (they keep their state); on a tax page every tax group of the bank
// that the code does not show is hidden. `fgts` is PAGAMENTO_FGTS = 1;
// `bancoFavorecido` is CODIGO_BANCO_FORNECEDOR (0 when empty).
GruposModalidade GruposDaModalidade(int banco, const QString& leiautePagfor, const QString& codigo, bool fgts, int bancoFavorecido);

// The favoured, drawer and payer defaults that end every visibility run. A flag is the
// control's own visibility (a tab sheet: its tab shown), by name.
struct ContextoFavorecido {
    bool insercao = false;
    int banco = 0;                     // CODIGO_BANCO_MODALIDADE
    QString leiautePagfor;
    QMap<QString, bool> flags;
    QString razaoFornecedor, tipoPessoaFornecedor, cgcFornecedor;  // the title's supplier
    FavorecidoTitulo titulo;           // the title's own favoured party
    bool empresaEncontrada = false;    // Q_EmpresaLocal found the paying company
    QString razaoEmpresa, tipoPessoaEmpresa, cgcEmpresa;
};
QList<Escrita> DefaultsFavorecido(const RegistroModalidade& registro, const ContextoFavorecido& contexto);

// The Banrisul (41), Sofisa (637) and Sicoob (756) pages ------------------------

enum class EstadoRegistro { Consulta, Edicao, Insercao };

struct PaginaBancoNovo {
    QString pagina;                   // the page shown and made active (empty: none)
    std::optional<bool> compensacaoHabilitada;  // the clearing-house group at the end
    bool pixHabilitado = false;       // Banrisul's PIX panel, key and account type groups, key memo
    bool chaveHabilitada = false;     // Sofisa: key type and key; QR code the reverse
    bool qrcodeHabilitado = false;
    bool favorecidoVisivel = true;    // the favoured panel
    bool referenciaVisivel = false;   // tax reference and INSS payment code
    QString legendaExercicio;         // with the period's maximum length
    int tamanhoExercicio = 0;
    bool grade = false;               // the boleto field grid is rebuilt
    bool nomeBancoFavorecido = false; // the favoured bank's name is looked up
    bool cliqueTipoChave = false;     // Banrisul's key type click runs
    QString leiauteBarras;            // "L" or "B" for the bills-and-taxes switch; empty: none
    QList<Escrita> escritas;
};

// MostraCamposBanrisul, MostraCamposSofisa, MostraCamposSicoob: the page of the record's
// code (substring test of each bank's lists), the clearing house of transfer codes.
// `linhaDigitavel`: the bank's layout radio of the barcode page holds "Linha Digitável".
PaginaBancoNovo MostraCamposBancoNovo(int banco, const RegistroModalidade& registro, EstadoRegistro estado, bool linhaDigitavel);

// New-record defaults of the Banrisul (41), Sofisa (637) and Sicoob (756) tabs -----

struct ContextoIniciaBanco {
    bool insercao = false;
    QString vModalidade;           // V_ModalidadePagamento: the code the defaults last handled
    int tipoChaveBanrisul = -1;    // item index of Banrisul's key type group
    QString chavePixFornecedor;    // the title's supplier's PIX key and key type
    QString tipoChaveFornecedor;
};

struct IniciaBanco {
    QList<Escrita> escritas;
    std::optional<bool> compensacaoHabilitada;  // the clearing-house group enabled or disabled
    bool esvaziaCodigoBarra = false;   // the barcode typing edit is emptied
    bool esvaziaRotulos = false;       // the favoured-bank and barcode-type labels are emptied
    bool fechaGrade = false;           // the boleto field grid is closed
    bool cliqueTipoChave = false;      // Banrisul's key type click runs
    QString vModalidade;               // V_ModalidadePagamento afterwards
};

// IniciaCamposBanrisul, IniciaCamposSofisa and IniciaCamposSicoob: nothing unless the
// record is being inserted; the code lists are each bank's own, tested by substring.
IniciaBanco IniciaCamposBanco(int banco, const RegistroModalidade& registro, const ContextoIniciaBanco& contexto);

// The title's own favoured party on a new record (its kind is the supplier's).
QList<Escrita> DefaultsFavorecidoTitulo(bool insercao, const FavorecidoTitulo& titulo);

// Boleto field grid ---------------------------------------------------------------

struct LinhaGrade {
    QString descricao;  // DESCRICAO_CAMPO
    QString valor;      // VALOR_CAMPO
    QString nome;       // NOME_CAMPO
    bool operator==(const LinhaGrade& o) const { return descricao == o.descricao && valor == o.valor && nome == o.nome; }
};

// One grid row per layout pair (description, column name) in the order read, with the
// record's value of that column as the editor shows it (`valores`, by upper-case
// name); an empty value is a single blank. A name that is not one of the record's
// columns never reaches the grid: it goes to `ignorados`.
QList<LinhaGrade> MontaGrade(const QList<QPair<QString, QString>>& leiaute, const QVariantMap& valores, QStringList& ignorados);

// Before post ---------------------------------------------------------------------

// What the checks before post read besides the record.
struct ContextoGravacao {
    bool insercao = false;
    double valorAntigo = 0;            // VALOR of an edited record as it was read
    double valorTotal = 0;             // Q_Total_Modalidade: recorded less rejected
    double valorModalidadeBaixada = 0; //   and the part already paid
    double valorTitulo = 0;            // the title's VALOR, VALOR_ABERTO, VALOR_ATUALIZADO
    double valorAberto = 0;
    double valorAtualizado = 0;
    double valorLiquido = 0;
    QString leiautePagfor;             // the modality editor's leiaute_pagfor
    bool validarCnpjCpf = false;       // configuration validar_cnpj_cpf = 1
};

// The favoured party's CNPJ or CPF, when the configuration asks for it and the record
// names a favoured party.
std::optional<Recusa> ValidaCnpjCpfFavorecido(const RegistroModalidade& registro, bool validarCnpjCpf);

// The bank's PIX and favoured-party checks (the first step before post).
Decisao ChecaFavorecidoEPix(const RegistroModalidade& registro, bool validarCnpjCpf);
// The rest, after the boleto fields were filled from the barcode: value ceiling,
// boleto value, Bradesco digits, paying bank, same-bank rules, per-bank clearings and
// boleto checks. The Bradesco digits throw EConvertError for anything but digits.
Decisao ChecaValoresEContas(const RegistroModalidade& registro, const ContextoGravacao& contexto);

// After open and insert -------------------------------------------------------------

struct CarteiraTitulo {
    bool adicionaHabilitado = false;  // R > 0 (a closed invoice keeps the button as it is)
    std::optional<double> valorCarteira;  // written and saved when set
    bool marcaAtualizaModalidade = false;  // the save runs with v_atualiza_modalidade
};

// The title's portfolio value when its modality list opens: D = net value of today
// less write-offs without modality, L = recorded less rejected, R = D - L.
CarteiraTitulo CarteiraAposAbrir(double liquidoHoje, double baixasSemModalidade, double lancado, double rejeitado,
                                 bool listaVazia, bool tituloBaixado);

// A new record's VALOR: the title's updated value less what its records already take.
double ValorNovaModalidade(double valorAtualizado, double valorTotal, double valorModalidadeBaixada);
// A new record's TIPO_CONTA from the supplier's.
QString TipoContaNovaModalidade(const QString& tipoContaFornecedor);

// PIX key entry ---------------------------------------------------------------------

// Positions of the key-type groups: Telefone, E-mail, CPF/CNPJ, Chave Aleatória and,
// at Banrisul, Dados Bancários; -1 when none is chosen.
enum PosicaoTipoChave { ChaveNenhuma = -1, ChaveTelefone = 0, ChaveEmail = 1, ChaveCpfCnpj = 2, ChaveAleatoria = 3, ChaveDadosBancarios = 4 };

int TamanhoMaximoChavePix(int posicaoTipo);

struct TeclaChave {
    bool aceita = true;      // false: the character is dropped
    QString textoAntes;      // the field's text before the character goes in
    bool cursorNoFim = false;
};
// A typed character (backspace is u'\b') on the key field holding `texto`.
TeclaChave TeclaChavePix(int posicaoTipo, const QString& texto, QChar tecla);

struct SaidaChave {
    std::optional<Recusa> recusa;  // the focus stays in the field
    QString chave;                 // the key as it stays (upper case when accepted)
};
SaidaChave SaidaChavePix(int posicaoTipo, const QString& chave);

// Banrisul: the favoured account fields are editable unless one of the four key
// types is chosen in an enabled group.
bool ContaBanrisulEditavel(bool grupoHabilitado, int posicaoTipo);

}  // namespace payables

namespace payables {

// Fixed search lists of the editor ------------------------------------------------

// The INSS's GPS payment codes as a statement over DUAL: "Código" (number),
// "Descrição" and "Tipo documento" (the taxpayer identification type), ordered by type.
QString SqlTipoDocUnb();
// Citibank's branches as a statement over DUAL: "Código" (text) and "Filial".
QString SqlFilialCitiBank();

}  // namespace payables

namespace payables {

// The Pagfor (Bradesco, layout other than "CNAB 240") and HSBC pages set by the stored
// code when the editor is shown: the page with its caption, the controls shown, enabled
// and editable. `somenteLeitura` lists edits by name: true read-only, false editable.
struct PaginaPeloCodigoShow {
    QString pagina;
    QString legenda;
    GruposModalidade grupos;
    QMap<QString, bool> somenteLeitura;
    bool esvaziaInstrucao = false;  // Edit1 emptied
    bool cliqueDocTed = false;      // AdrockRadioGroup2's click runs
};
std::optional<PaginaPeloCodigoShow> PaginaPagforHsbc(int banco, const QString& codigo);

}  // namespace payables
