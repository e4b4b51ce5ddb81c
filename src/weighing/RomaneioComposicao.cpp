#include "src/weighing/RomaneioComposicao.h"

#include "platform/data/Format.h"
#include "src/frame/Rotinas.h"

namespace weighing {

namespace {

const QString kLayoutA = QStringLiteral("LAYOUT_A");
const QString kLayoutB = QStringLiteral("LAYOUT_B");
const QString kLayoutC = QStringLiteral("LAYOUT_C");
const QString kLayoutD = QStringLiteral("LAYOUT_D");
const QString kDecimal2 = QStringLiteral("########0.00");
const QString kMilhar2 = QStringLiteral("#,##0.00");

QString fmt(const char* mascara, double valor) { return db::FormatFloat(QString::fromLatin1(mascara), valor); }
QString fmt(const QString& mascara, double valor) { return db::FormatFloat(mascara, valor); }
QString esq(const QString& texto, int n) { return AlinhaEsquerdaCorta(texto, n); }
QString dir(const QString& texto, int n) { return AlinhaDireitaCorta(texto, n); }
QString tracos(int n) { return RepeteCaractere('-', n); }

}  // namespace

void ComposicaoRomaneio::verificaPagina() {
    if (linha_ >= 64) {
        rd_->Novapagina();
        rd_->Imp(1, 1, QString());
        linha_ = 2;
    }
}

void ComposicaoRomaneio::imp(int coluna, const QString& texto) { rd_->Imp(linha_, coluna, texto); }

void ComposicaoRomaneio::compor(report::TRDprint& rd, FonteRomaneio& fonte, VarianteRomaneio variante,
                                FaixaPesagens& faixa) {
    rd_ = &rd;
    fonte_ = &fonte;
    variante_ = variante;
    linha_ = 1;
    offset_ = 0;
    par_ = false;
    unicas_ = 0;

    const QString empresa = fonte.nomeEmpresa();
    layout_ = fonte.layoutCarcaca();
    cabecalho(empresa);

    const std::vector<PesagemLinha> pesagens = fonte.pesagens();
    if (variante_ == VarianteRomaneio::Email) faixa = {};
    if (!pesagens.empty()) {
        if (faixa.ultima == 0) faixa.ultima = pesagens.back().idCarcacaPesagem;
        faixa.primeira = pesagens.front().idCarcacaPesagem;
    }
    faixa_ = faixa;
    par_ = false;
    offset_ = 0;
    for (const PesagemLinha& p : pesagens) {
        verificaPagina();
        pesagem(p);
    }

    const int separador = layout_ == kLayoutD ? 80 : 74;
    if (par_) ++linha_;
    verificaPagina();
    imp(1, tracos(separador));
    verificaPagina();

    if (layout_ == kLayoutB || layout_ == kLayoutC || layout_ == kLayoutD) {
        ++linha_;
        const Totalizacao t = fonte.totalizacao(0, faixa_);
        if (variante_ == VarianteRomaneio::Email)
            imp(1, QStringLiteral("Total Pecas: ") + fmt("00000", t.qtdeCabecasItens * 2));
        else
            imp(1, QStringLiteral("Total Pecas: ") + fmt("00000.0", t.qtdeCabecasItens * 2));
        imp(20, dir(fmt(kDecimal2, t.totalFinalItens), 15) + QStringLiteral("  Kg"));
        imp(42, QStringLiteral("Media Arroba: ") + dir(fmt(kDecimal2, t.mediaArrobaItem), 8));
    }
    ++linha_;
    verificaPagina();
    ++linha_;
    imp(1, Centraliza(QStringLiteral("TOTAL GERAL"), 80));
    ++linha_;
    verificaPagina();

    if (layout_ == kLayoutD) layoutD();
    else blocosEspecie();
    resumo();
}

void ComposicaoRomaneio::cabecalho(const QString& empresa) {
    const CabecalhoLote c = fonte_->cabecalho();
    if (layout_ == kLayoutA) {
        imp(1, Centraliza(empresa, 80));
        ++linha_;
    }
    ++linha_;

    const QString data = TrimTexto(c.dataInicio).isEmpty() ? db::FormatDate(QStringLiteral("dd/mm/yyyy"), c.dataAbate)
                                                           : c.dataInicio;
    const QString hora = c.horaInicio.isEmpty() ? QStringLiteral("00:00") : c.horaInicio;
    auto linha = [this](const char* rotulo, const QString& valor) {
        imp(1, QString::fromLatin1(rotulo));
        imp(14, valor);
    };
    auto direita = [this](int coluna, const char* rotulo, const QString& valor) {
        imp(coluna, QString::fromLatin1(rotulo));
        imp(70, valor);
    };

    if (variante_ == VarianteRomaneio::Padrao) {
        linha("PECUARISTA:", c.pecuarista);
        direita(65, "LOTE:", c.numeroLote);
        ++linha_;
        linha("PROPRIEDADE:", c.propriedade);
        direita(60, "SEQUENCIA:", c.sequencia);
        ++linha_;
        linha("CIDADE:", c.cidade);
        direita(65, "OC:", c.ordemCompra);
        ++linha_;
        linha("QUANTIDADE:", c.cabecas);
        direita(65, "UF:", c.uf);
        ++linha_;
        linha("ESPECIE:", c.especie);
        direita(65, "DATA:", data);
        ++linha_;
        linha("DESTINO:", c.destino);
        direita(65, "HORA:", hora);
        ++linha_;
    } else {
        linha("PECUARISTA:", c.pecuarista);
        direita(65, "LOTE:", c.numeroLote);
        ++linha_;
        linha("PROPRIEDADE:", c.propriedade);
        direita(65, "OC:", c.ordemCompra);
        ++linha_;
        linha("CIDADE:", c.cidade);
        direita(65, "UF:", c.uf);
        ++linha_;
        linha("QUANTIDADE:", c.cabecas);
        imp(35, QStringLiteral("DATA:"));
        imp(41, data);
        direita(65, "HORA:", hora);
        ++linha_;
        linha("ESPECIE:", c.especie);
        ++linha_;
        if (variante_ == VarianteRomaneio::Email) {
            linha("DESTINO:", c.destino);
            ++linha_;
        }
    }
    linha("OBS:", c.observacoes.left(75));
    ++linha_;
    if (c.observacoes.size() > 75) {
        imp(14, c.observacoes.mid(75, 150));
        ++linha_;
    }
    imp(1, tracos(layout_ == kLayoutD ? 80 : 74));
    ++linha_;
}

void ComposicaoRomaneio::pesagem(const PesagemLinha& p) {
    const bool unica = p.pesagemUnica == QLatin1String("U");
    QString sigla = fonte_->siglaTipificacao(p.idTipificacaoGado).value_or(QString());
    if (sigla == QLatin1String("N")) sigla.clear();

    if (layout_ == kLayoutA) {
        const int o = offset_;
        if (unica) {
            imp(o + 1, fmt("0000", ++unicas_));
            imp(o + 6, fmt("000.00", p.peso1));
        } else {
            imp(o + 1, fmt("0000", p.carcaca1));
            imp(o + 6, fmt("000.00", p.peso1));
            imp(o + 13, fmt("0000", p.carcaca2));
            imp(o + 18, fmt("000.00", p.peso2));
        }
        imp(o + 25, QStringLiteral("="));
        imp(o + 27, fmt("000.00", p.total));
        imp(o + 34, p.especie.left(2));
        if (!sigla.isEmpty()) imp(o + 37, sigla);
        if (par_) {
            par_ = false;
            offset_ = 0;
            ++linha_;
        } else {
            par_ = true;
            offset_ = 39;
        }
        return;
    }

    if (unica) {
        imp(1, fmt("0000", ++unicas_));
        imp(9, fmt("000.00", p.peso1));
    } else {
        imp(1, fmt("0000", p.carcaca1));
        imp(9, fmt("000.00", p.peso1));
        imp(32, fmt("0000", p.carcaca2));
        imp(40, fmt("000.00", p.peso2));
    }
    imp(47, QStringLiteral("="));
    imp(49, fmt("000.00", p.total));
    imp(58, p.especie.left(10));
    if (variante_ == VarianteRomaneio::Padrao) {
        if (!sigla.isEmpty()) imp(68, sigla.left(10));
        imp(71, fmt("0000", p.sequenciaAbateRegistro));
    } else if (!sigla.isEmpty()) {
        imp(69, sigla.left(10));
    }
    par_ = false;
    offset_ = 0;
    ++linha_;
}

void ComposicaoRomaneio::linhaTotaisEspecie(const Totalizacao& t, const QString& formatoTotal) {
    const char* cabecas = variante_ == VarianteRomaneio::Email ? "00000" : "00000.0";
    imp(1, QStringLiteral("QUANT. DE ANIMAIS:"));
    imp(20, dir(fmt(cabecas, t.qtdeCabecas), 7));
    imp(29, QStringLiteral("TOTAL:"));
    imp(35, dir(fmt(formatoTotal, t.totalFinal), 10));
    imp(47, QStringLiteral("Kg"));
    imp(51, QStringLiteral("MEDIA:"));
    imp(57, dir(fmt(kDecimal2, t.media), 10));
    imp(69, QStringLiteral("Kg"));
}

void ComposicaoRomaneio::cabecalhoTabela(const QString& titulos) {
    imp(1, titulos);
    ++linha_;
    verificaPagina();
    imp(1, tracos(74));
    ++linha_;
    verificaPagina();
}

void ComposicaoRomaneio::blocosEspecie() {
    const bool b = layout_ == kLayoutB;
    const bool padrao = variante_ == VarianteRomaneio::Padrao;
    const bool email = variante_ == VarianteRomaneio::Email;
    // Widths of the quantity, weight and average columns: wider in layout B.
    const int wq = b ? 12 : 8, wp = b ? 18 : 15, wm = b ? 21 : 15;
    const int cp = 16 + wq, cm = cp + wp;
    const QString formatoPeso = b || !padrao ? kDecimal2 : kMilhar2;
    const QString formatoTotal = b || !padrao ? kDecimal2 : kMilhar2;
    const char* qtdTabela = email ? "0000" : "0000.0";
    const char* qtdClassif = email || (b && variante_ == VarianteRomaneio::SemDestino) ? "0000" : "0000.0";

    for (const EspecieTotal& especie : fonte_->totalEspecie(faixa_)) {
        const Totalizacao t = fonte_->totalizacao(especie.idEspecieGado, faixa_);
        linha_ += 2;
        verificaPagina();
        imp(1, especie.descricao);
        verificaPagina();
        ++linha_;
        imp(1, tracos(74));
        ++linha_;
        verificaPagina();
        linhaTotaisEspecie(t, formatoTotal);
        linha_ += 2;
        verificaPagina();

        const std::vector<LinhaResumo> classif = fonte_->totalClassificacao(especie.idEspecieGado, faixa_);
        if (!classif.empty()) {
            cabecalhoTabela(esq(QStringLiteral("CLASSIFICACAO"), 15) + dir(QStringLiteral("QTD."), wq) +
                            dir(QStringLiteral("PESO"), wp) + dir(QStringLiteral("MEDIA"), wm));
            for (const LinhaResumo& r : classif) {
                imp(1, esq(r.descricao, 15));
                imp(16, dir(fmt(qtdClassif, r.quantidade), wq));
                imp(cp, dir(fmt(formatoPeso, r.peso), wp));
                imp(cm, dir(fmt(kDecimal2, r.media), wm));
                ++linha_;
                verificaPagina();
            }
        }

        ++linha_;
        verificaPagina();
        cabecalhoTabela(esq(QStringLiteral("TIPIFICACAO"), 15) + dir(QStringLiteral("QTD."), wq) +
                        dir(QStringLiteral("PESO"), wp));
        for (const LinhaResumo& r : fonte_->totalTipificacao(especie.idEspecieGado, faixa_)) {
            imp(1, esq(r.descricao, 15));
            imp(16, dir(fmt(qtdTabela, r.quantidade), wq));
            imp(cp, dir(fmt(formatoPeso, r.peso), wp));
            ++linha_;
            verificaPagina();
        }
        if (b) continue;

        ++linha_;
        verificaPagina();
        cabecalhoTabela(esq(QStringLiteral("QUALIDADE"), 15) + dir(QStringLiteral("QTD."), wq) +
                        dir(QStringLiteral("PESO"), wp) + dir(QStringLiteral("MEDIA"), wm));
        for (const LinhaResumo& r : fonte_->totalQualidade(especie.idEspecieGado, faixa_)) {
            imp(1, esq(r.descricao, 15));
            imp(16, dir(fmt(qtdTabela, r.quantidade), wq));
            imp(cp, dir(fmt(formatoPeso, r.peso), wp));
            imp(cm, dir(fmt(kDecimal2, r.media), wm));
            ++linha_;
            verificaPagina();
        }
    }
}

void ComposicaoRomaneio::layoutD() {
    const char* qtd = variante_ == VarianteRomaneio::Email ? "0000" : "0000.0";
    ++linha_;
    imp(1, esq(QStringLiteral("ESPECIE"), 15) + esq(QStringLiteral("CLASSIFICACAO"), 15) +
               esq(QStringLiteral("TIPIFICACAO"), 12) + esq(QStringLiteral("QUALIDADE"), 10) +
               dir(QStringLiteral("QTD."), 6) + dir(QStringLiteral("PESO"), 10) + dir(QStringLiteral("MEDIA"), 10));
    ++linha_;
    verificaPagina();
    imp(1, tracos(80));
    ++linha_;
    verificaPagina();
    for (const LinhaLayoutD& r : fonte_->totalLayoutD(faixa_)) {
        imp(1, esq(r.especie, 15));
        imp(16, esq(r.classificacao, 15));
        imp(31, esq(r.tipificacao, 12));
        imp(43, esq(r.qualidade, 10));
        imp(53, dir(fmt(qtd, r.quantidade), 6));
        imp(59, dir(fmt(kDecimal2, r.peso), 10));
        imp(69, dir(fmt(kDecimal2, r.media), 10));
        ++linha_;
        verificaPagina();
    }
}

void ComposicaoRomaneio::resumo() {
    linha_ += 2;
    verificaPagina();
    if (fonte_->quantidadeEspecies(faixa_) <= 0) return;
    const Totalizacao t = fonte_->totalizacao(0, faixa_);
    imp(1, QStringLiteral("RESUMO"));
    ++linha_;
    verificaPagina();
    imp(1, tracos(layout_ == kLayoutD ? 80 : 74));
    verificaPagina();
    ++linha_;
    verificaPagina();
    linhaTotaisEspecie(t, variante_ == VarianteRomaneio::Padrao ? kMilhar2 : kDecimal2);
}

}  // namespace weighing

namespace weighing {

void ComposicaoRomaneio::comporPreco(report::TRDprint& rd, FonteRomaneio& fonte, FaixaPesagens& faixa) {
    rd_ = &rd;
    fonte_ = &fonte;
    variante_ = VarianteRomaneio::Padrao;
    layout_.clear();
    linha_ = 1;
    offset_ = 0;
    par_ = false;
    unicas_ = 0;

    const QString empresa = fonte.nomeEmpresa();
    const CabecalhoLote c = fonte.cabecalho();
    const QString data = TrimTexto(c.dataInicio).isEmpty() ? db::FormatDate(QStringLiteral("dd/mm/yyyy"), c.dataAbate)
                                                           : c.dataInicio;
    const QString hora = TrimTexto(c.horaInicio).isEmpty() ? QStringLiteral("00:00") : c.horaInicio;
    rd.Imp(1, 1, Centraliza(empresa, 80));
    auto par = [&rd](int linha, const char* rotulo, const QString& valor, int colRotulo = 1, int colValor = 14) {
        rd.Imp(linha, colRotulo, QString::fromUtf8(rotulo));
        rd.Imp(linha, colValor, valor);
    };
    par(3, "PECUARISTA:", c.pecuarista);
    par(3, "LOTE:", c.numeroLote, 65, 70);
    par(4, "PROPRIEDADE:", c.propriedade);
    par(4, "OC:", c.ordemCompra, 65, 70);
    par(5, "CIDADE:", c.cidade);
    par(5, "UF:", c.uf, 65, 70);
    par(6, "QUANTIDADE:", c.cabecas);
    par(6, "DATA:", data, 35, 41);
    par(6, "HORA:", hora, 65, 70);
    par(7, "ESPECIE:", c.especie);
    par(8, "DESTINO:", c.destino);
    par(9, "OBS:", c.observacoes.left(75));
    linha_ = 10;
    if (c.observacoes.size() > 75) {
        rd.Imp(10, 14, c.observacoes.mid(75, 150));
        linha_ = 11;
    }
    imp(1, tracos(74));
    ++linha_;

    const std::vector<PesagemLinha> pesagens = fonte.pesagens();
    if (!pesagens.empty()) {
        if (faixa.ultima == 0) faixa.ultima = pesagens.back().idCarcacaPesagem;
        faixa.primeira = pesagens.front().idCarcacaPesagem;
    }
    faixa_ = faixa;
    imp(1, QStringLiteral("Seq."));
    imp(7, QStringLiteral("Especie"));
    imp(20, QStringLiteral("Banda A"));
    imp(29, QStringLiteral("Peso A"));
    imp(38, QStringLiteral("Banda B"));
    imp(46, QStringLiteral("Peso B"));
    imp(53, QStringLiteral("="));
    imp(56, QStringLiteral("Total(KG)"));
    imp(68, QStringLiteral("Peso @"));
    ++linha_;
    imp(1, tracos(74));
    ++linha_;
    for (const PesagemLinha& p : pesagens) {
        verificaPagina();
        if (p.pesagemUnica != QLatin1String("U")) {
            imp(1, AlinhaEsquerda(fmt("0", p.item), 5));
            imp(7, p.especie.left(10));
            imp(20, fmt("0000", p.carcaca1));
            imp(29, fmt("000.00", p.peso1));
            imp(38, fmt("0000", p.carcaca2));
            imp(46, fmt("000.00", p.peso2));
        } else {
            imp(1, fmt("0000", ++unicas_));
            imp(6, fmt("000.00", p.peso1));
        }
        imp(53, QStringLiteral("="));
        imp(56, fmt("000.00", p.total));
        imp(68, fmt("00.00", p.pesoArroba) + QStringLiteral(" @"));
        ++linha_;
    }
    verificaPagina();
    imp(1, tracos(74));
    verificaPagina();
    ++linha_;
    verificaPagina();
    ++linha_;
    imp(1, Centraliza(QStringLiteral("TOTAL GERAL"), 80));
    ++linha_;
    verificaPagina();

    auto tabela = [this](const QString& titulos) {
        imp(1, titulos);
        ++linha_;
        verificaPagina();
        imp(1, tracos(74));
        ++linha_;
        verificaPagina();
    };
    for (const EspecieTotal& especie : fonte.totalEspecie(faixa_)) {
        const Totalizacao t = fonte.totalizacao(especie.idEspecieGado, faixa_);
        linha_ += 2;
        verificaPagina();
        imp(1, especie.descricao);
        verificaPagina();
        ++linha_;
        imp(1, tracos(74));
        ++linha_;
        verificaPagina();
        linhaTotaisEspecie(t, kDecimal2);
        ++linha_;
        imp(29, QStringLiteral("TOTAL@:"));
        imp(35, dir(fmt(kDecimal2, t.totalArroba), 10));
        imp(47, QStringLiteral("@"));
        imp(51, QStringLiteral("MÉDIA POR CAB.:"));
        imp(63, dir(fmt(kDecimal2, t.mediaArroba) + QStringLiteral("@"), 10));
        linha_ += 2;
        verificaPagina();

        const std::vector<LinhaPrecoClassificacao> precos = fonte.precosClassificacao(especie.idEspecieGado, faixa_);
        if (!precos.empty()) {
            tabela(esq(QStringLiteral("CLASSIFICACAO"), 15) + dir(QStringLiteral("QTD."), 8) +
                   dir(QStringLiteral("PESO"), 12) + dir(QStringLiteral("MEDIA"), 12) +
                   dir(QStringLiteral("MEDIA@"), 12) + dir(QStringLiteral("VALOR@"), 12));
            for (const LinhaPrecoClassificacao& r : precos) {
                imp(1, esq(r.descricao, 15));
                imp(16, dir(fmt("0000", r.quantidade), 8));
                imp(24, dir(fmt(kDecimal2, r.peso), 12));
                imp(36, dir(fmt(kDecimal2, r.media), 12));
                imp(48, dir(fmt(kDecimal2, r.mediaArroba), 12));
                imp(60, dir(fmt(kDecimal2, r.valorArroba), 12));
                ++linha_;
                verificaPagina();
            }
        }

        ++linha_;
        verificaPagina();
        tabela(esq(QStringLiteral("TIPIFICACAO"), 15) + dir(QStringLiteral("QTD."), 8) + dir(QStringLiteral("PESO"), 15));
        for (const LinhaResumo& r : fonte.totalTipificacao(especie.idEspecieGado, faixa_)) {
            imp(1, esq(r.descricao, 15));
            imp(16, dir(fmt("0000.0", r.quantidade), 8));
            imp(24, dir(fmt(kDecimal2, r.peso), 15));
            ++linha_;
            verificaPagina();
        }

        ++linha_;
        verificaPagina();
        tabela(esq(QStringLiteral("QUALIDADE"), 15) + dir(QStringLiteral("QTD."), 8) + dir(QStringLiteral("PESO"), 15) +
               dir(QStringLiteral("MEDIA"), 15));
        for (const LinhaResumo& r : fonte.totalQualidade(especie.idEspecieGado, faixa_)) {
            imp(1, esq(r.descricao, 15));
            imp(16, dir(fmt("0000.0", r.quantidade), 8));
            imp(24, dir(fmt(kDecimal2, r.peso), 15));
            imp(39, dir(fmt(kDecimal2, r.media), 15));
            ++linha_;
            verificaPagina();
        }
    }

    linha_ += 2;
    verificaPagina();
    if (fonte.quantidadeEspecies(faixa_) <= 0) return;
    const Totalizacao t = fonte.totalizacao(0, faixa_);
    imp(1, QStringLiteral("RESUMO"));
    ++linha_;
    verificaPagina();
    imp(1, tracos(74));
    verificaPagina();
    ++linha_;
    verificaPagina();
    linhaTotaisEspecie(t, kDecimal2);
}

}  // namespace weighing
