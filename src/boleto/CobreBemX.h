#pragma once

// The boleto component an account chooses with UTILIZA_COBREBEMX = 1. The plant's
// accounts of that kind were set up for an outside COM component; here the boleto
// generation fills an account object and one collection document of our own, with
// the component's property names, and the document prints as one page of the
// module's own boleto classes (TgbTitulo) on the default printer.
//
// What the outside component did by itself stays out: it sends no e-mail (the module
// never asked it to) and keeps no SMTP login, and the receipt layouts of its own
// (LayoutBoleto, HTMLReciboPersonalizado) are kept with the document but the standard
// page of the bank prints. The nosso número's check digit is the bank's own rule.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TgbTitulo;

namespace cobrebemx {

struct TEmailFrom {
    QString Endereco;
    QString Nome;
};

struct TPadroesEmail {
    QString Assunto;
    TEmailFrom EmailFrom;
    int FormaEnvio = 0;
};

struct TSMTP {
    QString Servidor;
    int Porta = 25;
    QString Usuario;
    QString Senha;
};

struct TPadroesBoletoEmail {
    TSMTP SMTP;
    QString URLImagensCodigoBarras;
    QString URLLogotipo;
    TPadroesEmail PadroesEmail;
};

struct TPadroesBoletoImpresso {
    QString LayoutBoleto;
    QString HTMLReciboPersonalizado;
    QString CaminhoImagensCodigoBarras;
    QString ArquivoLogotipo;
    int MargemSuperior = 0;
};

struct TPadroesBoleto {
    TPadroesBoletoEmail PadroesBoletoEmail;
    TPadroesBoletoImpresso PadroesBoletoImpresso;
};

struct TPadroesBoletoDocumento {
    QString Demonstrativo;
    QString InstrucoesCaixa;
};

struct TEnderecoEmailSacado {
    QString Nome;
    QString Endereco;
};

struct TControleProcessamentoDocumento {
    int Imprime = 0;
    int EnviaEmail = 0;
    int GravaRemessa = 0;
};

// One collection document: texts as the component took them (dates "dd/mm/yyyy").
struct TDocumentoCobranca {
    QString NumeroDocumento;
    QString NomeSacado;
    QString CNPJSacado;
    QString CPFSacado;
    QString EnderecoSacado;
    QString BairroSacado;
    QString CidadeSacado;
    QString EstadoSacado;
    QString CepSacado;
    QString DataDocumento;
    QString DataVencimento;
    QString DataProcessamento;
    double ValorDocumento = 0;
    double ValorJurosDiaAtraso = 0;
    double PercentualJurosDiaAtraso = 0;
    double valorMultaAtraso = 0;
    double PercentualMultaAtraso = 0;
    double ValorDesconto = 0;
    double ValorOutrosAcrescimos = 0;
    TPadroesBoletoDocumento PadroesBoleto;
    std::vector<TEnderecoEmailSacado> EnderecosEmailSacado;
    TControleProcessamentoDocumento ControleProcessamentoDocumento;
    QString NossoNumero;
    bool CalculaDacNossoNumero = false;
};

class TDocumentosCobranca {
public:
    void Clear() { itens_.clear(); }
    TDocumentoCobranca& Add();
    int Count() const { return int(itens_.size()); }
    TDocumentoCobranca& operator[](int i) const { return *itens_.at(std::size_t(i)); }

private:
    std::vector<std::unique_ptr<TDocumentoCobranca>> itens_;
};

// The account object ("CobreBemX.ContaCorrente"). Banco and Carteira are ours: the
// outside component knew the bank and the portfolio from its own configuration file.
class TContaCorrente {
public:
    QString Banco;
    QString Carteira;
    QString CodigoAgencia;        // "agency-digit"
    QString NumeroContaCorrente;  // "account-digit"
    QString CodigoCedente;
    QString InicioNossoNumero;
    QString FimNossoNumero;
    QString ProximoNossoNumero;
    // Digits of the nosso número before its check digit; a shorter number gets the
    // bank's check digit (CalculaDacNossoNumero).
    int MascaraNossoNumero = 10;
    TPadroesBoleto PadroesBoleto;
    TDocumentosCobranca DocumentosCobranca;

    // Prints every document, one boleto page each, on the default printer.
    void ImprimeBoletosSemPreview();
};

// The title one document prints as (exposed for the tests of the mapping).
std::unique_ptr<TgbTitulo> TituloDocumento(const TContaCorrente& conta, const TDocumentoCobranca& documento);

}  // namespace cobrebemx
