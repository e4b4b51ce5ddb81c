#include "src/weighing/U_RomaneioAbate.h"

#include "platform/data/Format.h"
#include "src/frame/Rotinas.h"
#include "src/weighing/U_RomaneioPesagemEmail.h"

namespace weighing {

namespace {

QString fmtAbate(const char* mascara, double valor) { return db::FormatFloat(QString::fromLatin1(mascara), valor); }

class ComposicaoAbate {
public:
    // Sets the document, layout and header before the first line is written, since the object
    // keeps its fields from one print to the next.
    void compor(report::TRDprint& rd, FonteRomaneioAbate& fonte, bool destino,
                const std::optional<CabecalhoDoDetalhe>& detalhe) {
        rd_ = &rd;
        j_ = destino;
        cab_ = fonte.cabecalho();
        // The presence of detalhe decides, not its content: an empty farm name in it still
        // replaces the one the source gave. The other header fields stay as read.
        if (detalhe) {
            cab_.pecuarista = detalhe->pecuarista;
            cab_.fazenda = detalhe->propriedade;
            cab_.cidade = detalhe->cidade;
        }
        offset_ = 0;
        cabecalho();
        lista(fonte.carcacas());
        // C++ leaves open which of these two arguments is evaluated first, so a source must return
        // correct totals whether totais() is called before or after resumo().
        resumo(fonte.resumo(), fonte.totais());
    }

private:
    // offset_ stays 0 throughout this class, so the columns passed in are the real print columns.
    void imp(int coluna, const QString& texto) { rd_->Imp(linha_, offset_ + coluna, texto); }
    void negrito(int coluna, const QString& texto) { rd_->ImpF(linha_, offset_ + coluna, texto, report::negrito); }

    void cabecalho() {
        linha_ = 1;
        offset_ = 0;
        rd_->ImpF(1, 2, cab_.razaoEmpresa, report::expandido);
        rd_->ImpF(2, 25, QStringLiteral("ROMANEIO DE ABATE"), report::expandido);
        linha_ = 3;
        imp(1, QStringLiteral("LOTE......:"));
        imp(13, fmtAbate("00000", cab_.lote));
        imp(20, QStringLiteral("DATA:"));
        imp(27, db::FormatDate(QStringLiteral("dd/mm/yyyy"), cab_.dataAbate));
        imp(50, QStringLiteral("IMPRESSO EM:"));
        imp(63, db::FormatDate(QStringLiteral("dd/mm/yyyy"), cab_.dataImpressa));
        linha_ = 4;
        imp(1, QStringLiteral("PECUARISTA:"));
        imp(13, cab_.pecuarista.left(36));
        imp(50, QStringLiteral("USUARIO....:"));
        imp(63, cab_.usuario);
        linha_ = 5;
        imp(1, QStringLiteral("FAZENDA...:"));
        imp(13, cab_.fazenda.left(36));
        imp(50, QStringLiteral("CIDADE.....:"));
        imp(63, cab_.cidade.left(24));
        linha_ = 6;
        imp(1, QStringLiteral("COMPRADOR.:"));
        imp(13, cab_.assessor.left(36));
        imp(50, QStringLiteral("CONTRATO...:"));
        imp(63, cab_.contrato);
        linha_ = 7;
        imp(1, RepeteCaractere('-', 90));
        linha_ = 8;
    }

    void verificaPagina() {
        if (linha_ < 64) return;
        rd_->Novapagina();
        linha_ = 1;
        offset_ = 0;
        rd_->Imp(1, 1, QString());
        linha_ = 2;
        cabecalho();
    }

    void lista(const std::vector<CarcacaAbate>& carcacas) {
        linha_ = 8;
        offset_ = 0;
        imp(1, QStringLiteral("SEQ"));
        imp(5, QStringLiteral("DESCRICAO"));
        imp(15, QStringLiteral("BANDA1"));
        imp(22, QStringLiteral("BANDA2"));
        imp(29, QStringLiteral("PESO"));
        if (j_) {
            negrito(36, QStringLiteral("BANDA1"));
            negrito(43, QStringLiteral("BANDA2"));
            negrito(50, QStringLiteral("PESO"));
            imp(57, QStringLiteral("@/CAB"));
            imp(63, QStringLiteral("DESTINO"));
            imp(73, QStringLiteral("CLASSIFICACAO"));
        } else {
            imp(36, QStringLiteral("@/CAB"));
            imp(44, QStringLiteral("CLASSIFICACAO"));
        }
        linha_ = 9;
        imp(1, RepeteCaractere('-', 90));
        linha_ = 10;
        for (const CarcacaAbate& c : carcacas) {
            imp(1, fmtAbate("000", c.sequenciaAbate));
            // Each text is cut to end before the next column: 10 characters from column 5 reach 14
            // and the first band starts at 15. In the layout with destination, 17 characters from
            // 73 reach 89 of the 90 columns. A changed column needs its cut, its title and its
            // value changed together.
            imp(5, c.especie.left(10));
            imp(15, fmtAbate("000.00", c.peso1));
            imp(22, fmtAbate("000.00", c.peso2));
            imp(29, fmtAbate("000.00", c.pesoTotal));
            if (j_) {
                negrito(36, fmtAbate("000.00", c.peso1Descontado));
                negrito(43, fmtAbate("000.00", c.peso2Descontado));
                negrito(50, fmtAbate("000.00", c.pesoTotalDescontado));
                imp(57, fmtAbate("00.00", c.pesoArroba));
                imp(63, c.classificacao.left(9));
                imp(73, c.faixaPeso.left(17));
            } else {
                imp(36, fmtAbate("00.00", c.pesoArroba));
                imp(44, c.faixaPeso.left(17));
            }
            ++linha_;
            verificaPagina();
        }
        imp(1, RepeteCaractere('-', 90));
        ++linha_;
    }

    // The column positions of titles, rows and totals are written out separately for each layout
    // and have to stay in step.
    void resumo(const std::vector<ResumoAbate>& linhas, const TotaisAbate& t) {
        verificaPagina();
        ++linha_;
        negrito(36, QStringLiteral("RESUMO DO ROMANEIO"));
        ++linha_;
        imp(1, QStringLiteral("ESPECIE"));
        if (j_) {
            imp(9, QStringLiteral("DESTINO"));
            imp(19, QStringLiteral("CLASSIFICACAO"));
            imp(37, QStringLiteral("CBCS"));
            imp(42, QStringLiteral("PESO BRUTO"));
            imp(54, QStringLiteral("QUEBRA"));
            imp(62, QStringLiteral("PESO LIQUIDO"));
            imp(76, QStringLiteral("MED. KG"));
            imp(84, QStringLiteral("MED. @"));
        } else {
            imp(9, QStringLiteral("CLASSIFICACAO"));
            imp(27, QStringLiteral("CBCS"));
            imp(32, QStringLiteral("PESO BRUTO"));
            imp(46, QStringLiteral("@"));
            imp(54, QStringLiteral("MED. KG"));
            imp(62, QStringLiteral("MED. @"));
        }
        ++linha_;
        for (const ResumoAbate& r : linhas) {
            verificaPagina();
            imp(1, r.especie.left(8));
            if (j_) {
                imp(9, r.destino.left(9));
                imp(19, r.classificacao.left(17));
                imp(37, fmtAbate("0000", r.qtdeCabecas));
                imp(42, fmtAbate("0000.00", r.pesoBruto));
                imp(54, fmtAbate("000.00", r.quebraPeso));
                imp(62, fmtAbate("0000.00", r.pesoLiquido));
                imp(76, fmtAbate("000.00", r.mediaKg));
                imp(84, fmtAbate("00.00", r.mediaKgArroba));
            } else {
                imp(9, r.classificacao.left(17));
                imp(27, fmtAbate("0000", r.qtdeCabecas));
                imp(32, fmtAbate("0000.00", r.pesoBruto));
                // The gross weight in arrobas at 15 kg each: 300 kg is shown as 20.
                imp(46, fmtAbate("00.00", r.pesoBruto / 15));
                imp(54, fmtAbate("000.00", r.mediaKg));
                imp(62, fmtAbate("00.00", r.mediaKgArroba));
            }
            ++linha_;
        }
        imp(1, RepeteCaractere('-', 90));
        ++linha_;
        // The rule may have used the last line of the body, so the totals line gets its own check.
        verificaPagina();
        if (j_) {
            negrito(19, QStringLiteral("TOTAL:"));
            imp(37, fmtAbate("0000", t.qtdeCabecas));
            imp(42, fmtAbate("0000.00", t.pesoBruto));
            imp(54, fmtAbate("000.00", t.quebraPeso));
            imp(62, fmtAbate("0000.00", t.pesoLiquido));
            imp(76, fmtAbate("000.00", t.mediaKg));
        } else {
            negrito(9, QStringLiteral("TOTAL:"));
            imp(27, fmtAbate("0000", t.qtdeCabecas));
            imp(32, fmtAbate("0000.00", t.pesoBruto));
            imp(46, fmtAbate("00.00", t.pesoBruto / 15));
            imp(54, fmtAbate("000.00", t.mediaKg));
            // TotaisAbate has no average in arrobas, unlike the summary rows, so it is derived
            // here from the average in kg: 240 kg gives 16.
            imp(62, fmtAbate("00.00", t.mediaKg / 15));
        }
    }

    report::TRDprint* rd_ = nullptr;
    bool j_ = true;
    CabecalhoRomaneioAbate cab_;
    int linha_ = 1;
    int offset_ = 0;
};

// One object per layout, so a print of one does not touch the position or header held for the
// other.
ComposicaoAbate g_romaneioAbate;
ComposicaoAbate g_romaneioAbateDestino;

}  // namespace

// Passes no editor header, so farmer, farm and city come from the source in this layout.
void ImprimeRomaneioAbateDestino(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                 FonteRomaneioAbate& fonte) {
    ImprimeEmMoldura(rdprint, paraImpressora, arquivo, 90, true,
                     [&] { g_romaneioAbateDestino.compor(rdprint, fonte, true, std::nullopt); });
}

void ImprimeRomaneioAbate(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                          FonteRomaneioAbate& fonte, const std::optional<CabecalhoDoDetalhe>& detalhe) {
    // The callback holds references to the arguments, detalhe included, and so must run before
    // this call returns.
    ImprimeEmMoldura(rdprint, paraImpressora, arquivo, 90, true,
                     [&] { g_romaneioAbate.compor(rdprint, fonte, false, detalhe); });
}

}  // namespace weighing
