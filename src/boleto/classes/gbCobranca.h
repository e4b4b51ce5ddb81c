#pragma once

// The boleto classes: everything one bank slip shows (the title with its dates and
// amounts, the assignor with its bank account, the payer, the guarantor, the
// instruction lines), its 44-digit barcode, typeable line and bar picture, and the
// text and check-digit functions the bank rules are made of. What differs from bank
// to bank lives in one class per bank (units gbCobNNN), registered under
// "TgbBanco" + the three-digit code and found by that name when an operation needs
// it. Nothing here opens a connection or a window.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

// A failure of the boleto classes, with the Portuguese message the user reads (a bank
// without rules, a value the barcode cannot hold, a bank file that is not available).
// A digit computed over a text that is not a number throws EConvertError
// (src/frame/Rotinas.h) instead, as any conversion does.
class EgbCobranca : public std::runtime_error {
public:
    explicit EgbCobranca(const QString& mensagem);
    QString Message() const { return QString::fromUtf8(what()); }
};

// Money of the boleto classes: a fixed-point value of four decimals, so that a value
// in reais times 100 is an exact number of cents.
class Currency {
public:
    constexpr Currency() = default;
    // Rounded to four decimals, halves away from zero.
    explicit Currency(double valor);
    static constexpr Currency FromUnidades(std::int64_t decimosMilesimos)
    {
        Currency c;
        c.unidades_ = decimosMilesimos;
        return c;
    }
    constexpr std::int64_t Unidades() const { return unidades_; }
    double ToDouble() const { return double(unidades_) / 10000.0; }
    // The value in whole cents, fractions of a cent rounded halves away from zero.
    std::int64_t Centavos() const;

    constexpr bool operator==(const Currency&) const = default;
    constexpr auto operator<=>(const Currency&) const = default;
    constexpr Currency operator+(Currency outro) const { return FromUnidades(unidades_ + outro.unidades_); }
    constexpr Currency operator-(Currency outro) const { return FromUnidades(unidades_ - outro.unidades_); }

private:
    std::int64_t unidades_ = 0;
};

// Enumerations, with their values in the order the files and stored settings number them.
// Their underlying type is fixed, so a number read from a file or a setting is a value
// of the type even when no name stands for it, and the code that reads it can refuse it.
enum TTipoInscricao : int { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento : int { adSim, adNao };
enum TImprimeComprovanteEntrega : int { aSim, aNao };
enum TImprimeFichaRegistro : int { tSim, tNao };
enum TEmissaoBoleto : int { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TLayoutArquivo : int { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento : int { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };
enum TEspecieDocumento : int {
    edAluguel, edApoliceSeguro, edCheque, edContrato, edContribuicaoConfederativa, edCosseguros,
    edDividaAtivaEstado, edDividaAtivaMunicipio, edDividaAtivaUniao, edDuplicataMercantil,
    edDuplicataMercantialIndicacao, edDuplicataRural, edDuplicataServico, edDuplicataServicoIndicacao, edFatura,
    edLetraCambio, edMensalidadeEscolar, edNotaCreditoComercial, edNotaCreditoExportacao, edNotaCreditoIndustrial,
    edNotaCreditoRural, edNotaDebito, edNotaPromissoria, edNotaPromissoriaRural, edNotaSeguro, edOutros,
    edParcelaConsorcio, edRecibo, edTriplicataMercantil, edTriplicataServico, edWarrant
};
// What a remittance asks the bank for (the first 14) or what a return reports.
enum TTipoOcorrencia : int {
    toRemessaRegistrar, toRemessaBaixar, toRemessaDebitarEmConta, toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaCancelarDesconto, toRemessaAlterarVencimento,
    toRemessaProtestar, toRemessaCancelarInstrucaoProtesto, toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado, toRemessaAlterarNumeroControle, toRemessaOutrasOcorrencias,
    toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoComandoRecusado, toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio, toRetornoLiquidadoParcialmente, toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro, toRetornoLiquidadoPorConta, toRetornoBaixaSolicitada, toRetornoBaixado,
    toRetornoBaixadoPorDevolucao, toRetornoBaixadoFrancoPagamento, toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar, toRetornoBaixaOuLiquidacaoEstornada, toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento, toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento, toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados, toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento, toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada, toRetornoAlteracaoDadosBaixa, toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado, toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio, toRetornoRetiradoDeCartorio, toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados, toRetornoManutencaoTituloVencido, toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado, toRetornoDespesasProtesto, toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas, toRetornoCustasCartorioDistribuidor, toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado, toRetornoDebitoTarifas, toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias
};

// The page layouts of a printed boleto (gbBoleto.h).
class TBoletoForm;
class TBoleto;
class TBoleto104;
class TBoleto021;
class TBoletoSemRegistro;

// The objects are copied field by field with Assign, which leaves out what a copy
// must not carry; a plain C++ copy would take everything, so there is none.
class TgbPersistente {
public:
    TgbPersistente() = default;
    TgbPersistente(const TgbPersistente&) = delete;
    TgbPersistente& operator=(const TgbPersistente&) = delete;

protected:
    ~TgbPersistente() = default;
};

class TgbEndereco : public TgbPersistente {
public:
    QString Rua;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    QString EMail;

    QString Estado() const { return estado_; }
    void setEstado(const QString& valor) { estado_ = valor.left(2); }  // the UF: longer values are cut
    QString CEP() const { return cep_; }
    void setCEP(const QString& valor) { cep_ = valor.left(8); }

    void Assign(const TgbEndereco& Source);

private:
    QString estado_;
    QString cep_;
};

class TgbBanco : public TgbPersistente {
public:
    // Stored fitted to three digits, right-aligned and filled with "0"; "000" empties it.
    QString Codigo() const { return codigo_; }
    void setCodigo(const QString& valor);
    // The bank's check digit (modulo 11 of the code, top weight 9); empty for no code.
    QString Digito() const;
    // The name the bank class gives; throws EgbCobranca when there is no class or no name.
    QString Nome() const;

    void Assign(const TgbBanco& Source);

private:
    QString codigo_;
};

class TgbContaBancaria : public TgbPersistente {
public:
    TgbBanco Banco;
    QString CodigoAgencia;
    QString DigitoAgencia;
    QString PostoAgencia;
    QString NumeroConta;
    QString DigitoConta;
    // The bank through which the title is charged ("229", "320", "422", "637", "707"
    // have rules; empty for none) and its agency and account.
    QString BancoCorrespondente;
    QString CodigoAgenciaCorrespondente;
    QString DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente;
    QString DigitoContaCorrespondente;
    QString CIP;
    QString NomeCliente;
    QString TipoConta;
    QString UsoBanco;
    QString TipoContrato;
    QString NumeroContrato;
    QString DigitoContrato;
    QString BoletoResponsabilidade;
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;

    // The correspondent fields, CIP, BoletoResponsabilidade, ImprimirDigitoBoleto and
    // NossoNumeroRegraPadrao stay as they are.
    void Assign(const TgbContaBancaria& Source);
};

class TgbPessoa : public TgbPersistente {
public:
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC;
    QString Nome;
    QString RazaoSocial;
    QString EnderecoCedente;
    TgbEndereco Endereco;
    TgbContaBancaria ContaBancaria;

    void Assign(const TgbPessoa& Source);
};

class TgbCedente : public TgbPessoa {
public:
    QString CodigoConvenio;
    QString IdentificacaoEmpresa;
    QString CodigoEmpresaBanco;
    QString CodigoCedente;
    QString DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;

    // IdentificacaoEmpresa and CodigoEmpresaBanco stay as they are.
    void Assign(const TgbCedente& Source);
};

// The 44 digits of a boleto's barcode.
class TgbCobCodBar {
public:
    QString Codigo;

    // Five groups, cut from Codigo by position: 54 characters for 44 digits. A code
    // with a non-digit throws EConvertError (its group digits cannot be computed).
    QString LinhaDigitavel() const;
    // The bars, 1 pixel per narrow element and 3 per wide one, 50 pixels high; a
    // picture of width 0 when the code is not all digits.
    QImage Imagem() const;
};

class TgbTitulo : public TgbPersistente {
public:
    TgbTitulo();
    virtual ~TgbTitulo();

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString LocalPagamento;
    TgbCedente Cedente;
    TgbPessoa Sacado;
    TgbPessoa SacadoAvalista;
    QString SeuNumero;
    QString NossoNumero;
    QString NumeroDocumento;
    QString Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    // Dates: an invalid date-time is the empty date (day 0, 30/12/1899).
    QDateTime DataProcessamento;
    QDateTime DataDocumento;
    QDateTime DataVencimento;
    QDateTime DataOcorrencia;
    QDateTime DataCredito;
    QDateTime DataAbatimento;
    QDateTime DataDesconto;
    QDateTime DataMoraJuros;
    QDateTime DataProtesto;
    QDateTime DataBaixa;
    Currency ValorDocumento;
    Currency ValorDespesaCobranca;
    Currency ValorAbatimento;
    Currency ValorDesconto;
    Currency ValorMoraJuros;
    Currency ValorIOF;
    Currency ValorOutrasDespesas;
    Currency ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    Currency DescontoAbatimento;  // printed in "Valor Desconto / Abatimento"
    Currency ValorCobrado;
    QString Parcela;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;  // bank 399 uses 0 for its unregistered layout
    QString DataJuliana;
    QString ChaveASBACE;  // set by every read of CodigoBarra
    int GeraObsevacaoPadraoVariaveis = 0;

    // A new barcode of the title (the caller owns it). Sets ChaveASBACE: the free field
    // for bank 021, empty for every other. Throws EgbCobranca when the bank has no class
    // or no barcode rule, or when the value is negative or 100.000.000,00 or more.
    std::unique_ptr<TgbCobCodBar> CodigoBarra();
    // The nosso-número check digit of the title's bank.
    QString DigitoNossoNumero() const;
    QString CalcularDigitoNossoNumero() const { return DigitoNossoNumero(); }
    // The sum of three decimal numbers written with a decimal comma, written the same way.
    QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const;

    // DataJuliana and ChaveASBACE stay as they are.
    void Assign(const TgbTitulo& Source);

    // The printed boleto (gbBoleto.cpp, library boleto_impressao): the page layout is
    // chosen by bank and CobrancaRegistrada and filled with the title. Each call makes
    // and frees its own page; failures of the fill, the bank class or the report go on
    // to the caller.
    // The chosen layout, filled (what the four outputs below print).
    std::unique_ptr<TBoletoForm> BoletoPreenchido();
    // The report's preview window, shown modally.
    void Visualizar();
    // The report on the workstation's default printer.
    void Imprimir();
    // Writes the boleto as a PDF into the module's private folder and returns its path:
    // "Tit" + nosso número + document number + the digits of the date-time text + ".pdf".
    // MensagemInstrucao receives the instruction lines as printed. Operacao "I" also
    // prints (on the workstation's PDF printer unless OrigemGeracao is "A"), "V" also
    // previews.
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao);
    // Page 1 of the general layout, monochrome, 96 dpi.
    QImage ImagemBoleto();
    // The compensation slip cut out of ImagemBoleto, stretched to the page's width.
    QImage ImagemFichaCompensacao();

private:
    void PreencherBoleto(TBoleto& ABoleto);
    void PreencherBoleto104(TBoleto104& ABoleto);
    void PreencherBoleto021(TBoleto021& ABoleto);
    void PreencherBoletoSemRegistro(TBoletoSemRegistro& ABoleto);
    void PreencherFormulario(TBoletoForm& ABoleto);
};

// The titles of a collection; the list frees the titles it holds.
class TgbTituloList {
public:
    TgbTituloList() = default;
    TgbTituloList(const TgbTituloList&) = delete;
    TgbTituloList& operator=(const TgbTituloList&) = delete;

    int Count() const { return int(itens_.size()); }
    // Appends a copy of the title (by Assign); the caller keeps its own.
    int Add(const TgbTitulo& ATitulo);
    // Store the given title itself, which the list then owns.
    void Insert(int Index, std::unique_ptr<TgbTitulo> ATitulo);
    void SetItem(int Index, std::unique_ptr<TgbTitulo> ATitulo);
    TgbTitulo& GetItem(int Index) const;
    TgbTitulo& operator[](int Index) const { return GetItem(Index); }
    // By identity; -1 when absent.
    int IndexOf(const TgbTitulo* ATitulo) const;
    // The index it had, -1 when absent; the title is freed.
    int Remove(const TgbTitulo* ATitulo);
    // The first index from AStartAt on whose title is of class T (AExact) or of T or a
    // descendant; -1 when none.
    template <class T>
    int FindInstanceOf(bool AExact = true, int AStartAt = 0) const
    {
        for (int i = std::max(AStartAt, 0); i < Count(); ++i) {
            const TgbTitulo& item = *itens_[std::size_t(i)];
            if (AExact ? typeid(item) == typeid(T) : dynamic_cast<const T*>(&item) != nullptr)
                return i;
        }
        return -1;
    }
    // Frees every title.
    void Clear() { itens_.clear(); }

private:
    std::vector<std::unique_ptr<TgbTitulo>> itens_;
};

// The titles that travel in one bank file. The files themselves are written and read by
// the bank classes.
class TgbCobranca {
public:
    QString NomeArquivo;
    int NumeroArquivo = 0;
    QDateTime DataArquivo;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TgbTituloList Titulos;

    // The remittance of the titles, written to NomeArquivo (lines ended by CR LF, in
    // Windows-1252) by the class of the first title's bank; false when that bank
    // writes no file. Throws EgbCobranca; a failed remittance writes nothing.
    bool GerarRemessa();
    // Reads the return file NomeArquivo into Titulos and the file data; false for a
    // file of fewer than three lines. Throws EgbCobranca for a file that is not a
    // collection return or whose bank has no reader, EConvertError for a field that
    // does not hold its number or date (the titles read before it stay).
    bool LerRetorno();
    // A new text report of the collection; the caller owns it.
    QStringList GerarRelatorio() const;
    QStringList Relatorio() const { return GerarRelatorio(); }
};

// The bank classes ---------------------------------------------------------------

// The six operations every bank class publishes. A class keeps no state: each
// operation reads only the title (or collection) it is given.
class TgbBancoClasse {
public:
    virtual ~TgbBancoClasse() = default;
    virtual QString GetNomeBanco() const = 0;
    virtual QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const = 0;
    // Positions 20-44 of the barcode: 25 characters when the title's fields fit.
    virtual QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const = 0;
    // The texts printed in five boxes of the page; an output the bank does not write
    // keeps the value passed in.
    virtual void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const = 0;
    virtual bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const = 0;
    virtual bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const = 0;
};

using TgbFabricaBanco = std::function<std::unique_ptr<TgbBancoClasse>()>;

// The names under which a class publishes its operations; a registered class offers
// the ones listed at its registration.
QStringList MetodosBanco();

// Registers a bank class under its name ("TgbBanco" + three digits); the library's own
// 27 banks are registered when it is first used. A name registered again is replaced.
void RegistrarClasseBanco(const QString& nome, TgbFabricaBanco fabrica, const QStringList& metodos = MetodosBanco());
// Removes a class registered by the caller (tests).
void RemoverClasseBanco(const QString& nome);
// A new instance of the class registered under the name when it publishes the method;
// null when there is no such class or method (`semClasse` tells which).
std::unique_ptr<TgbBancoClasse> CriarClasseBanco(const QString& nome, const QString& metodo, bool* semClasse = nullptr);

// The layout fill's call: the bank class's FormatarBoleto for the title, skipped (false)
// when the bank has no class or the class no such operation.
bool FormatarBoletoTitulo(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                          QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);

// The workstation's clock as the bank rules read it (bank 237 through correspondent
// 422 prints the current year); tests fix it. An empty function restores the real one.
void setRelogioBoleto(std::function<QDate()> relogio);
QDate DataAtualBoleto();

// Text and check-digit functions ---------------------------------------------------

// The text cleaned and fitted to exactly `largura` characters: upper-cased, trimmed,
// accented letters folded (Ç to C, Ã to A, ...), any character outside the blank,
// digits, ASCII letters and the signs ` ~ ' " ! @ # $ % ^ & * ( ) _ - + = | / \ { } [ ]
// : ; , . < > made a blank; then aligned (right: the last characters; left: the first)
// and filled. A fill that is not a digit or an ASCII letter becomes a blank.
QString AjustarTexto(const QString& texto, int largura, bool alinharEsquerda = false, QChar preenchimento = u'0');
// One digit: weights 2, 1, ... from the right, the digits of each product added.
// A non-digit throws EConvertError.
QString DigitoModulo10(const QString& texto);
// Weights 2..pesoMaximo from the right. With `resto` the remainder itself ("0".."10"),
// else 11 - remainder, "0" for remainders 0 and 1. A non-digit throws EConvertError.
QString DigitoModulo11(const QString& texto, int pesoMaximo = 9, bool resto = false);
QString DigitoModulo11Base9(const QString& texto);
// The due-date factor: days since 07/10/1997; from 22/02/2025 (day 10000) on it starts
// again at 1000, as the banks read it ((days - 1000) mod 9000 + 1000).
QString TextoFatorVencimento(const QDateTime& data);
// The text shown through an edit mask.
QString AplicarMascara(const QString& mascara, const QString& texto);
// Drops everything before the first "-" or digit 1..9 ("000123" gives "123"; "0000" gives "").
QString RetirarZerosEsquerda(const QString& texto);

// The Interleaved 2 of 5 pattern of a code: "0" narrow, "1" wide, start "0000", stop
// "100", a leading zero for an odd count of digits; "Erro" when a character is not a digit.
QString GerarPadraoBarras(const QString& codigo);
