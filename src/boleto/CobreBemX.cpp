#include "src/boleto/CobreBemX.h"

#include <QDate>
#include <QDateTime>

#include "src/boleto/classes/gbBoleto.h"
#include "src/boleto/classes/gbCobranca.h"

namespace cobrebemx {

namespace {

// "3307-2" → ("3307", "2"); a text without "-" has no digit.
std::pair<QString, QString> numeroDigito(const QString& texto)
{
    const qsizetype traco = texto.lastIndexOf(QLatin1Char('-'));
    if (traco < 0)
        return {texto.trimmed(), {}};
    return {texto.left(traco).trimmed(), texto.mid(traco + 1).trimmed()};
}

QDateTime dataCobreBemX(const QString& texto)
{
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return data.isValid() ? QDateTime(data, QTime(0, 0)) : QDateTime();
}

}  // namespace

TDocumentoCobranca& TDocumentosCobranca::Add()
{
    itens_.push_back(std::make_unique<TDocumentoCobranca>());
    return *itens_.back();
}

std::unique_ptr<TgbTitulo> TituloDocumento(const TContaCorrente& conta, const TDocumentoCobranca& documento)
{
    auto titulo = std::make_unique<TgbTitulo>();
    TgbContaBancaria& contaBancaria = titulo->Cedente.ContaBancaria;
    contaBancaria.Banco.setCodigo(conta.Banco);
    std::tie(contaBancaria.CodigoAgencia, contaBancaria.DigitoAgencia) = numeroDigito(conta.CodigoAgencia);
    std::tie(contaBancaria.NumeroConta, contaBancaria.DigitoConta) = numeroDigito(conta.NumeroContaCorrente);
    std::tie(titulo->Cedente.CodigoCedente, titulo->Cedente.DigitoCodigoCedente) = numeroDigito(conta.CodigoCedente);
    titulo->Cedente.Nome = conta.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome;
    titulo->Carteira = conta.Carteira;
    titulo->LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");

    titulo->NumeroDocumento = documento.NumeroDocumento;
    // The bank class appends its own check digit when it prints the nosso número, so
    // a number that already carries one (CalculaDacNossoNumero false) loses it here.
    titulo->NossoNumero = documento.CalculaDacNossoNumero || documento.NossoNumero.size() < 2
                              ? documento.NossoNumero
                              : documento.NossoNumero.left(documento.NossoNumero.size() - 1);
    titulo->Sacado.Nome = documento.NomeSacado;
    if (!documento.CNPJSacado.isEmpty()) {
        titulo->Sacado.TipoInscricao = tiPessoaJuridica;
        titulo->Sacado.NumeroCPFCGC = documento.CNPJSacado;
    } else {
        titulo->Sacado.TipoInscricao = tiPessoaFisica;
        titulo->Sacado.NumeroCPFCGC = documento.CPFSacado;
    }
    titulo->Sacado.Endereco.Rua = documento.EnderecoSacado;
    titulo->Sacado.Endereco.Bairro = documento.BairroSacado;
    titulo->Sacado.Endereco.Cidade = documento.CidadeSacado;
    titulo->Sacado.Endereco.setEstado(documento.EstadoSacado);
    titulo->Sacado.Endereco.setCEP(documento.CepSacado);
    titulo->DataDocumento = dataCobreBemX(documento.DataDocumento);
    titulo->DataVencimento = dataCobreBemX(documento.DataVencimento);
    titulo->DataProcessamento = dataCobreBemX(documento.DataProcessamento);
    titulo->ValorDocumento = Currency(documento.ValorDocumento);
    // Interest per day: the amount, or, when the account charges a daily rate
    // (PercentualJurosDiaAtraso), that rate of the document's value, as the module's
    // own fill works it out for the same billing method.
    titulo->ValorMoraJuros = documento.PercentualJurosDiaAtraso != 0
                                 ? Currency(documento.ValorDocumento * documento.PercentualJurosDiaAtraso / 100)
                                 : Currency(documento.ValorJurosDiaAtraso);
    titulo->DescontoAbatimento = Currency(documento.ValorDesconto);
    if (!documento.PadroesBoleto.InstrucoesCaixa.isEmpty())
        titulo->Instrucoes = documento.PadroesBoleto.InstrucoesCaixa.split(QLatin1Char('\n'));
    return titulo;
}

void TContaCorrente::ImprimeBoletosSemPreview()
{
    for (int i = 0; i < DocumentosCobranca.Count(); ++i)
        TituloDocumento(*this, DocumentosCobranca[i])->Imprimir();
}

}  // namespace cobrebemx
