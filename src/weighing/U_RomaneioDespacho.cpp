/*
 * Chooses and runs the slip for a lot according to the configured layout name. SpeedButton3Click
 * opens the shared queries, then prints a text slip, shows a preview through a callback or tells
 * its caller that the layout is handled elsewhere. Text slips that do not frame themselves go
 * through molduraTexto, which opens and closes the document around them. The remaining functions
 * are overloads taking a lot identifier: they build the data source on the default database and
 * forward to the overload that prints.
 */
#include "src/weighing/U_RomaneioDespacho.h"

#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "src/frame/U_ORBEX.h"
#include "src/weighing/SlipsBanco.h"
#include "src/weighing/U_RelatorioPesagens.h"
#include "src/weighing/U_RomaneioAbate.h"
#include "src/weighing/U_RomaneioPesagem.h"
#include "src/weighing/U_RomaneioPesagemEmail.h"
#include "src/weighing/U_RomaneioRelatorio.h"
#include "src/weighing/U_RomaneioPesagemSemDestino.h"

namespace weighing {

QString MensagemSemDados() { return QStringLiteral("Não há dados para impressão do relatório!"); }

// A missing setting gives an empty string, which matches no layout name and so leads
// SpeedButton3Click to its default slip.
QString LayoutRomaneioConfigurado() {
    const QVariant valor = BuscaConfiguracao(QStringLiteral("LAYOUT_ROMANEIO_ORDEM_COMPRA"));
    return valor.isNull() ? QString() : valor.toString();
}

namespace {

// The dispatch's text frame: page settings, Abrir, the slip, Setup, Fechar. A
// failure closes the document unprinted: half a slip on paper would read as whole.
template <typename Slip>
void molduraTexto(report::TRDprint& rd, int colunas, Slip&& slip) {
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = colunas;
    rd.UsaGerenciadorImpr = true;
    rd.TamanhoQteLPP = report::Seis;
    // Outside the try, so a failure to open does not call Abandonar. Setup is inside it: if it
    // fails, the document is abandoned like one whose slip failed, and the exception goes on to
    // the caller.
    rd.Abrir();
    try {
        slip();
        rd.Setup();
    } catch (...) {
        rd.Abandonar();
        throw;
    }
    rd.Fechar();
}

}  // namespace

ResultadoRomaneio SpeedButton3Click(TRomaneioDados& dados, const QString& layoutConfigurado, double idLoteAbate,
                                    const QDateTime& dataAbate, const DespachoRomaneio& acoes) {
    // Runs before any query is opened, so the slip is built from the data as this callback leaves
    // it.
    if (acoes.gravaPendentes) acoes.gravaPendentes();
    const QString layout = layoutConfigurado.toUpper();
    // This layout has its own queries and leaves before the shared ones in dados are reopened.
    if (layout == QLatin1String("LAYOUT_H")) {
        TRomaneioLayoutH h(dados.Q_Principal.GetDatabase());
        if (!h.Abre(idLoteAbate)) {
            if (acoes.mensagem) acoes.mensagem(MensagemSemDados());
            return ResultadoRomaneio::SemDados;
        }
        // The report belongs to the local h, which is destroyed on return, so the callback must
        // have finished with it by then.
        if (acoes.previa) acoes.previa(h.rbRelatorioRomaneioAbate);
        return ResultadoRomaneio::Visualizado;
    }

    dados.data_abate = dataAbate;
    dados.ReabrePesagemCarcaca(idLoteAbate);
    dados.ReabrePrincipal(layout);
    if (dados.Q_Principal.IsEmpty()) {
        if (acoes.mensagem) acoes.mensagem(MensagemSemDados());
        return ResultadoRomaneio::SemDados;
    }
    // The range ends at the carcass of the last row, so it depends on the order of Q_Principal.
    // The lot is read from the same row, and the cursor stays there for the code below.
    dados.Q_Principal.Last();
    dados.ultima_cabeca = dados.Q_Principal.FieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).AsFloat();
    const double lote = dados.Q_Principal.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsFloat();
    report::TRDprint& rd = dados.RDprint1;

    // Hands the slip a working copy of the range and stores it back afterwards; if the slip
    // throws, dados keeps the old range. The auto parameter needs a function name without
    // overloads.
    auto romaneio = [&dados](auto imprime) {
        FaixaPesagens faixa{dados.primeira_cabeca, dados.ultima_cabeca};
        imprime(dados.RDprint1, dados, faixa);
        dados.primeira_cabeca = faixa.primeira;
        dados.ultima_cabeca = faixa.ultima;
    };

    if (layout == QLatin1String("LAYOUT_I")) {
        // Not wrapped in molduraTexto, because this slip and the next one frame themselves.
        FonteRomaneioAbateBanco fonte(dados.Q_Principal.GetDatabase(), lote);
        std::optional<CabecalhoDoDetalhe> detalhe;
        // Without an open, filled query detalhe stays empty and the slip prints the header of its
        // own source.
        if (dados.Q_PesagemCarcaca.Active() && !dados.Q_PesagemCarcaca.IsEmpty())
            detalhe = CabecalhoDoDetalhe{dados.Q_PesagemCarcaca.FieldByName(QStringLiteral("Pecuarista")).AsString(),
                                         dados.Q_PesagemCarcaca.FieldByName(QStringLiteral("Propriedade Rural")).AsString(),
                                         dados.Q_PesagemCarcaca.FieldByName(QStringLiteral("Cidade")).AsString()};
        ImprimeRomaneioAbate(rd, true, QString(), fonte, detalhe);
    } else if (layout == QLatin1String("LAYOUT_J")) {
        FonteRomaneioAbateBanco fonte(dados.Q_Principal.GetDatabase(), lote);
        ImprimeRomaneioAbateDestino(rd, true, QString(), fonte);
    } else if (layout == QLatin1String("LAYOUT_K")) {
        molduraTexto(rd, 90, [&] { romaneio(ImprimeRomaneioPesagemSemDestino); });
    } else if (layout == QLatin1String("LAYOUT_L")) {
        molduraTexto(rd, 90, [&] { romaneio(ImprimeRomaneioPesagemPreco); });
    } else if (layout == QLatin1String("LAYOUT_M")) {
        // Opens its own queries too, but is reached only when Q_Principal has rows, and it can
        // still find none itself.
        TRomaneioLayoutM m(dados.Q_Principal.GetDatabase());
        if (!m.Abre(idLoteAbate)) {
            if (acoes.mensagem) acoes.mensagem(MensagemSemDados());
            return ResultadoRomaneio::SemDados;
        }
        if (acoes.previa) acoes.previa(m.ppLayout_M);
        return ResultadoRomaneio::Visualizado;
    } else if (layout == QLatin1String("LAYOUT_N")) {
        // Nothing is printed; the result tells the caller which layout was asked for.
        return ResultadoRomaneio::LayoutRelatorio;
    } else if (layout == QLatin1String("LAYOUT_G")) {
        // The slip reads from fonte while the document is open, so a failing read abandons it.
        FonteRelatorioPesagensBanco fonte(dados.Q_Principal.GetDatabase(), lote);
        molduraTexto(rd, 80, [&] { ImprimeRelatorioPesagens(rd, fonte); });
    } else {
        // Takes every name not listed above, the empty one included.
        molduraTexto(rd, 90, [&] { romaneio(ImprimeRomaneioPesagem); });
    }
    return ResultadoRomaneio::Impresso;
}

// Fills its own TRomaneioDados instead of the window's, with the company set before the queries
// are opened. An empty result is not reported here.
void ImprimeRomaneioPesagemEmail(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                 double idLoteAbate, double codigoEmpresa) {
    TRomaneioDados dados(db::Data_Base(), true);
    dados.CodigoEmpresa = codigoEmpresa;
    dados.ReabrePesagemCarcaca(idLoteAbate);
    dados.ReabrePrincipal(LayoutRomaneioConfigurado());
    ImprimeRomaneioPesagemEmail(rdprint, paraImpressora, arquivo, dados);
}

void ImprimeRelatorioPesagensEmail(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                   double idLoteAbate) {
    // The argument type selects the overload taking a source, so this is no recursion. A lot
    // without rows still gives a page with the header.
    FonteRelatorioPesagensBanco fonte(db::Data_Base(), idLoteAbate);
    ImprimeRelatorioPesagensEmail(rdprint, paraImpressora, arquivo, fonte);
}

void ImprimeRomaneioAbate(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                          double idLoteAbate) {
    FonteRomaneioAbateBanco fonte(db::Data_Base(), idLoteAbate);
    // No order editor takes part here, so the source's own farmer, farm and city are printed.
    ImprimeRomaneioAbate(rdprint, paraImpressora, arquivo, fonte, std::nullopt);
}

void ImprimeRomaneioAbateDestino(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                 double idLoteAbate) {
    FonteRomaneioAbateBanco fonte(db::Data_Base(), idLoteAbate);
    ImprimeRomaneioAbateDestino(rdprint, paraImpressora, arquivo, fonte);
}

}  // namespace weighing
