# The cargo service of the transport-management system: its enumerations and data
# contracts in three layers (simple records, the parties, vehicles, products and
# document parts built from them, the loads, orders, transport documents and voyages
# on top), its result envelopes and its operations. The format is told in
# src/integration/ws/README.md.

import Transporte

service ICargas document namespace=Servico action=+ICargas/%operationName% charset=utf-8 endpoint=ORBEX_WS_CARGAS_URL,ws/cargas_url

group registros
contract Observacao (CTe): Descricao string; Identificador string
contract Empresa (Dominio.ObjetosDeValor): ANTT string; Bairro string; CEP string; CNAE string; CNPJ string; CodigoIBGECidade int; CodigoIntegracao string; Complemento string; Contato string; DataEmissaoANTT string; DataFinalCertificado string; DataInicialCertificado string; DataValidadeANTT string; Email string; EmailAdministrativo string; EmailContador string; Endereco string; Fax string; InscricaoEstadual string; Inscricao_ST string; NomeContador string; NomeFantasia string; Numero string; OptanteSimplesNacional boolean; RazaoSocial string; Responsavel string; SenhaCertificado string; SerieCertificado string; Status string; StatusEmail boolean; StatusEmailAdministrativo boolean; StatusEmailContador boolean; Suframa string; Telefone string; TelefoneContador string; TelefoneContato string; TipoInclusaoPedagioBaseCalculoICMS TipoInclusaoPedagioBaseCalculoICMS
contract Filial (Dominio.ObjetosDeValor): CNPJ string; Codigo int; NomeFantasia string; RazaoSocial string
contract Motorista (Dominio.ObjetosDeValor): Ativo boolean; CPF string; Codigo int; Excluir boolean; Nome string
contract CTeAnulacao (Davevadiva.CTe): ChaveCTeAnulado string; DataAnulacao dateTime
contract CTeComplementar (Davevadiva.CTe): ChaveCTeComplementado string
contract CTeSubstituicao (Davevadiva.CTe): Chave string; ChaveCTeSubstituido string; ContribuinteICMS OpcaoSimNao; DataEmissao dateTime; Emitente double; ModeloDocumentoFiscal int; Numero string; Serie string; Subserie string; Tipo TipoDocumentoAnulacao; Valor decimal
contract Duplicata (Davevadiva.CTe): DataDuplicata dateTime; Parcela int; ValorDuplicata decimal
contract InformacaoCarga (Davevadiva.CTe): CaracteristicaServico string; CaracteristicaTransporte string; Container string; DataEntregaContainer dateTime; NumeroLacreContainer string; OutrasCaracteristicas string; ProdutoPredominante string; ValorCargaAverbacao decimal; ValorTotalCarga decimal
contract InformacaoModal (Davevadiva.CTe): CodigoDocumentacaoPortoDestino string; CodigoDocumentacaoPortoOrigem string; CodigoDocumentacaoPortoPassagemCinco string; CodigoDocumentacaoPortoPassagemDois string; CodigoDocumentacaoPortoPassagemQuatro string; CodigoDocumentacaoPortoPassagemTres string; CodigoDocumentacaoPortoPassagemUm string; CodigoDocumentacaoTerminalDestino string; CodigoDocumentacaoTerminalOrigem string; DescricaoCarrier string; DescricaoViagem string; NumeroBooking string; NumeroControle string; OcorreuSinistroAvaria boolean; PortoDestino int; PortoOrigem int; PortoPassagemCinco int; PortoPassagemDois int; PortoPassagemQuatro int; PortoPassagemTres int; PortoPassagemUm int; TerminalDestino int; TerminalOrigem int; TipoPropostaFeeder TipoPropostaFeeder; Viagem int
contract ModalAereoManuseio (Davevadiva.CTe): InformacaoManuseio InformacaoManuseio
contract ModalAquaviarioBalsa (Davevadiva.CTe): Balsa string
contract ModalAquaviarioContainerDocumento (Davevadiva.CTe): Chave string; Numero string; Serie string; TipoDocumento TipoDocumentoCTe; UnidadeMedidaRateada decimal
contract ModalDutoviario (Davevadiva.CTe): DataFimPrestacaoServico dateTime, nullable; DataInicioPrestacaoServico dateTime, nullable; ValorTarifa decimal, nullable
contract ModalFerroviarioFerrovia (Davevadiva.CTe): Ferrovia double
contract ModalMultimodalContainerDocumento (Davevadiva.CTe): Chave string; Numero string; Serie string; TipoDocumento TipoDocumentoCTe; UnidadeMedidaRateada decimal
contract NotaFiscal (Davevadiva.CTe): BaseCalculoICMS decimal; BaseCalculoICMSST decimal; CFOP string; DataEmissao dateTime; ModeloNotaFiscal ModeloNotaFiscal; NCMPredominante string; Numero string; NumeroControleCliente string; NumeroReferenciaEDI string; PIN string; PINSuframa string; Peso decimal; Serie string; Valor decimal; ValorICMS decimal; ValorICMSST decimal; ValorProdutos decimal
contract Observacao (Davevadiva.CTe): Campo string; Texto string
contract OutroDocumento (Davevadiva.CTe): CFOP string; DataEmissao dateTime; Descricao string; NCMPredominante string; Numero string; NumeroControleCliente string; NumeroReferenciaEDI string; PINSuframa string; Peso decimal; Tipo TipoOutroDocumento; Valor decimal
contract ProdutoPerigoso (Davevadiva.CTe): ClasseRisco string; Grupo string; NomeApropriado string; NumeroONU int; PontoFulgor string; Quantidade string; QuantidadeTotal decimal, nullable; UnidadeDeMedida UnidadeDeMedidaCTeAereo, nullable; Volumes string
contract Seguro (Davevadiva.CTe): Apolice string; Averbacao string; CNPJSeguradora string; ResponsavelSeguro TipoSeguro; Seguradora string; Valor decimal
contract UnidadeMedida (Davevadiva.CTe): Codigo int; Descricao string
contract AgrupamentoCarga (Davevadiva.Carga): ProtocoloCargaAgrupadora int; ProtocoloCargasAgrupadas list of int
contract Anexo (Davevadiva.Carga): Arquivo string; Extensao string; Nome string
contract Averbacao (Davevadiva.Carga): CNPJResponsavel string; CNPJSeguradora string; NomeSeguradora string; NumeroApolice string; NumeroAverbacao string
contract BlocoCarregamento (Davevadiva.Carga): CodigoIntegracao string; Descricao string
contract CargaPedidoProduto (Davevadiva.Carga): NumeroLotePedidoProdutoLote string; PesoTotalEmbalagem decimal; PesoUnitario decimal; Produto string; Quantidade decimal; QuantidadePlanejada decimal; Valor decimal; ValorUnitario decimal
contract CentroCusto (Davevadiva.Carga): CodigoIntegracao string; Descricao string
contract Doca (Davevadiva.Carga): CodigoIntegracao string
contract EDINotfis (Davevadiva.Carga): DataCriacaoEDI string; EDI string; ProtocoloCarga int
contract EmpresaResponsavel (Davevadiva.Carga): CodigoIntegracao string; Descricao string
contract FaixaTemperatura (Davevadiva.Carga): CodigoIntegracao string; Descricao string
contract FreteNegociadoAprovador (Davevadiva.Carga): CPF string; Nome string
contract MotoristaContato (Davevadiva.Carga): CPF string; DataNascimento string; Email string; Nome string; Telefone string; TipoParentesco TipoParentesco
contract Navio (Davevadiva.Carga): Atualizar boolean; Codigo int; CodigoDocumento string; CodigoEmbarcacao string; CodigoIMO string; CodigoIRIN string; CodigoIntegracao int; Descricao string; InativarCadastro boolean; TipoEmbarcacao TipoEmbarcacao
contract PropostaComercial (Davevadiva.Carga): CodigoIntegracao int; Descricao string
contract TipoCargaDavevadiva (Davevadiva.Carga): CNPJsDoTipoCargaNoDavevadiva list of string; ClasseONU string; CodigoIntegracao string; CodigoPSNONU string; Descricao string; ObservacaoONU string; SequenciaONU string
contract TipoContainer (Davevadiva.Carga): Atualizar boolean; Codigo int; CodigoDocumento string; CodigoIntegracao int; Descricao string; FFE string; InativarCadastro boolean; MetrosCubicos decimal; PesoLiquido decimal; PesoMaximo decimal; TEU string; Tara decimal; Valor decimal
contract TipoDetalhe (Davevadiva.Carga): CodigoIntegracao string; Descricao string
contract TipoOperacao (Davevadiva.Carga): Atualizar boolean; BloquearEmissaoDeEntidadeSemCadastro boolean; BloquearEmissaoDosDestinatario boolean; CNPJsDaOperacao list of string; CNPJsDestinatariosNaoAutorizados list of string; CodigoIntegracao string; Descricao string; ModalPropostaMultimodal ModalPropostaMultimodal; TipoCobrancaMultimodal TipoCobrancaMultimodal; TipoPropostaMultimodal TipoPropostaMultimodal; TipoServicoMultimodal TipoServicoMultimodal
contract UnidadeDeMedida (Davevadiva.Carga): Codigo int; Descricao string; UnidadeMedida UnidadeMedida (Dominio.Enumeradores)
contract BlocoCarregamento (Davevadiva.Carga.MontagemCarga): Bloco string; Codigo int
contract CentroResultado (Davevadiva.ConfiguracaoContabil): CodigoIntegracao string; Valor decimal
contract ContaContabil (Davevadiva.ConfiguracaoContabil): CodigoIntegracao string
contract Protocolos (Davevadiva.Documentos): Protocolo long
contract CentroResultado (Davevadiva.Financeiro): Codigo int; Descricao string
contract Justificativa (Davevadiva.Financeiro): Codigo int; CodigoIntegradao string; Descricao string
contract PlanoDeConta (Davevadiva.Financeiro): Codigo int; CodigoIntegracao string; Descricao string; Plano string
contract Componente (Davevadiva.Frete): CodigoIntegracao string; Descricao string; TipoComponenteFrete TipoComponenteFrete
contract FreteRota (Davevadiva.Frete): Codigo string; DescricaoDestinos string; Destino string; ModeloVeicularCarga string; Origem string; Tabela string; TipoCarga string; ValorFrete decimal; ValorFreteAPagar decimal; ValorFreteLeilao decimal; ValorFreteOperador decimal; ValorFreteTabelaFrete decimal; ValorPedagio decimal; rotaSemFrete any; situacao SituacaoRetornoFreteRota; tabelas any
contract Marca (Davevadiva.Frota): Ativo boolean; CodigoIntegracao string; Descricao string; TipoVeiculo TipoVeiculo
contract SegmentoVeiculo (Davevadiva.Frota): Codigo int; Descricao string
contract TecnologiaRastreador (Davevadiva.Frota): CodigoIntegracao string; CodigoInterno int; Descricao string
contract TipoComunicacaoRastreador (Davevadiva.Frota): CodigoIntegracao string; Descricao string
contract ICMS (Davevadiva.ICMS): Aliquota decimal; CST string; ExibirNaDacte boolean; IncluirICMSBC boolean; ObservacaoCTe string; PercentualInclusaoBC decimal; PercentualReducaoBC decimal; SimplesNacional boolean; ValorBaseCalculoICMS decimal; ValorCreditoPresumido decimal; ValorICMS decimal; ValorTotalTributos decimal
contract ISS (Davevadiva.ISS): Aliquota decimal; IncluirISSBaseCalculo boolean; PercentualRetencao decimal; ValorBaseCalculoISS decimal; ValorISS decimal; ValorRetencaoISS decimal
contract EnderecoDadosComplementares (Davevadiva.Localidade): Bairro string; Complemento string; Endereco string; NumeroLote string
contract Pais (Davevadiva.Localidade): CodigoPais int; NomePais string; SiglaPais string
contract Regiao (Davevadiva.Localidade): CodigoIntegracao string; CodigoIntegracaoLocalidadePolo string; Descricao string; IBGELocalidadePolo int
contract SubareaCliente (Davevadiva.Logistica): Area string; Codigo int; CodigoCliente double; Descricao string; TipoSubarea TipoTipoSubareaCliente
contract Canhoto (Davevadiva.NFe): ChaveAcesso string; DataEntregaNota string; DataEnvioCanhoto string; ImagemCanhotoBase64 string; Latitude string; Longitude string; NomeImagemCanhoto string; Observacao string; Protocolo int; SituacaoCanhoto SituacaoCanhoto; SituacaoDigitalizacaoCanhoto SituacaoDigitalizacaoCanhoto; TipoCanhoto TipoCanhoto
contract Lote (Davevadiva.NFe): DataFabricacao dateTime; DataValidade dateTime; NumeroLote string; QuantidadeLote decimal
contract NotaFiscalContabilizacao (Davevadiva.NFe): CFOPEntrada string; CalcularPisCofins boolean; CodigoEmpresa int; CodigoTransacaoRecebimento string; CodigoUnicoNF string; ContaTransacao string; DataContabilizacao string; DataOrdemVenda string; DataRecebimentoFisico string; Especie string; EstruturaVenda string; ItemFrete string; NomeEmpresa string; NumeroRecebimento int; OrdemVenda string; ReversaoRecebimento boolean; TransacaoRecebimento string; UC string
contract Volume (Davevadiva.NFe): Especie string; MarcaVolume string; Numeracao string; NumeroLacre string; PesoBruto decimal; PesoLiquido decimal; Quantidade int
contract Deposito (Davevadiva.Pedido): CodigoIntegracao string; Descricao string
contract MarcaProduto (Davevadiva.Pedido): CodigoIntegracao string; Descricao string
contract RateioFreteProdutoComponentes (Davevadiva.Pedido): CodigoIntegracaoComponente string; DescricaoComponente string; ValorRateadoComponete decimal
contract TipoEmbalagem (Davevadiva.Pedido): CodigoIntegracao string; Descricao string
contract Banco (Davevadiva.Pessoas): CodigoBanco string; NomeBanco string
contract Certificado (Davevadiva.Pessoas): CertificadoAtivo boolean; DataFim dateTime; DataInicio dateTime
contract PerfilAcesso (Davevadiva.Usuarios): CodigoIntegracao string; Descricao string; HorarioFinalAcesso string; HorarioInicioAcesso string; Protocolo int; Situacao string
contract InformacoesAdicionais (WebService): GlobalStatus string
contract MesoRegiao (WebService): CodigoIntegracao string; Descricao string
contract TipoDT (WebService): CodigoIntegracao string; Descricao string
contract TipoPercurso (WebService): Codigo int; Descricao string
contract UnidadeNegocio (WebService): CodigoIntegracao string; Descricao string
contract CTeAnteriorNota (WebService.CTe): ChaveNFe string; CodigoProduto string; NCMPredominante string; Numero string; PINSuframa string; ReferenciaEDI string; Serie string
contract DocumentosCTe (WebService.CTe): ChaveNFe string; CodigoProduto string; Descricao string; NCMPredominante string; Numero string; NumeroCanhoto string; NumeroControleCliente string; NumeroReferenciaEDI string; PINSuframa string; Serie string; XML string
contract AjusteDatasPedido (WebService.Carga): DataPrevisaoEntrega string; DataValidade string; ProtocoloPedido int
contract BookingContainerDetails (WebService.Carga): EmptyGate dateTime (required); TerminalName string (required); ContainerAtCY dateTime (required); ContainerNumber string (required); SealNumber string (required); EmptyGateInDestination dateTime (required)
contract BookingPortageCargoDetails (WebService.Carga): TotalNumberOfPackages int (required)
contract BookingPortageFreight (WebService.Carga): BookingDate dateTime (required); BookingNumber int (required); Despachante string (required); PortOfLoading string (required); PortOfLoadingETS dateTime (required); PortOfDischargeETA dateTime (required); RevisionOfDeparture dateTime (required); Departure dateTime (required); RevisionArrival dateTime (required); FinalArrival dateTime (required); GateOutDestination dateTime (required); ShippingLineSCACCode string (required); OceanBLNo string (required); VoyageNo string (required); VesselName string (required); ShipmentMovement int (required); CargoDeadline dateTime (required); DraftDeadline dateTime (required)
contract BookingPortageRoutingInformation (WebService.Carga): RoutingCode int (required); VoyageNo int (required); VesselName string (required); PortOfoadingLocation string (required); PortOfLoading dateTime (required); PortOfDischargLocation string (required); PortOfDischarge dateTime (required)
contract BookingStatusAir (WebService.Carga): StatusCode string (required); StatusDateTime dateTime (required); UTCTimeDifference string (required); StatusLocation string (required)
contract BookingStatusMaritme (WebService.Carga): StatusCode string (required); StatusDateTime dateTime (required); UTCTimeDifference string (required); StatusLocation string (required); StatusRemarks string (required)
contract CargaCancelamento (WebService.Carga): DataCancelamento string; MotivoCancelamento string; MotivoRejeicaoCancelamento string; SituacaoCancelamento RetornoSolicitacaoCancelamento; UsuarioERP string; UsuarioZodazadizarer string
contract CargaFilhaAguardandoIntegracao (WebService.Carga): ProtocoloCarga int
contract CargaPreCalculoFreteDadosPedido (WebService.Carga): PesoCargaPedido decimal; ProtocoloPedido int
contract CargaRotaFrete (WebService.Carga): Polilinha string; ProtocoloCarga int; TempoViagemMinutos int; TipoUltimoPontoRoteirizacao TipoUltimoPontoRoteirizacao
contract CargaSituacao (WebService.Carga): Mensagem string; NumeroCarga string; ProtocoloCarga int; SituacaoCarga SituacaoCarga
contract CodigosIntegracao (WebService.Carga): CodigoIntegracaoFilial string; NumeroCarga string; NumeroPedidoDavevadiva string
contract DadosTransporteMaritimo (WebService.Carga): CodigoContratoFOB string; CodigoIdentificacaoCarga string; CodigoNCM string; CodigoPortoCarregamentoTransbordo string; CodigoPortoDestinoTransbordo string; CodigoRota string; CodigoViagem string; DataBooking string; DataDepositoContainer string; DataETADestino string; DataETADestinoFinal string; DataETASegundaOrigem string; DataETASegundoDestino string; DataETATransbordo string; DataETSTransbordo string; DataRetiradaContainerDestino string; DescricaoIdentificacaoCarga string; DescricaoPortoCarregamentoTransbordo string; DescricaoPortoDestinoTransbordo string; FretePrepaid FretePrepaid; Halal string; Incoterm string; MensagemTransbordo string; MetragemCarga string; NomeNavioTransbordo string; NumeroBL string; NumeroViagem string; NumeroViagemTransbordo string; SegundaDataDeadLineCarga string; SegundaDataDeadLineDraf string; TipoEnvio string; Transbordo string
contract Despachante (WebService.Carga): Codigo string; Descricao string
contract EmbarqueContainer (WebService.Carga): CodigoIntegracaoContainer string; DataEmbarque string; Descricao string
contract Especie (WebService.Carga): Codigo string; Descricao string
contract InLand (WebService.Carga): Codigo string; Descricao string
contract NavioViagem (WebService.Carga): Codigo string; DataDeadLCarga string; DataDeadLine string; Nome string
contract PortoViagem (WebService.Carga): Codigo string; Descricao string; Pais string; SiglaPais string
contract PostagemCorreios (WebService.Carga): NumeroEtiqueta string; NumeroPedidoDavevadiva string; PLP string
contract PracaValePedagio (WebService.Carga): CodigoPraca int; ConcessionariaCodigo int; ConcessionariaNome string; NomePraca string; NomeRodovia string; Valor decimal
contract RetornoBooking (WebService.Carga): CodigoMensagem int; Mensagem string; ProtocoloReferencia string; Status boolean
contract ViaTransporte (WebService.Carga): Codigo string; Descricao string
contract Documento (WebService.Carga.Resumo): ChaveCTe string; CodigoMensagem string; Mensagem string; Status string
contract CargaCancelamento (WebService.CargaCancelamento): DataCancelamento dateTime; MotivoCancelamento string; PossuiDocumentoCancelado boolean; ProtocoloCancelamento int; ProtocoloCarga int
contract EnvioCancelamentoAverbacaoCTe (WebService.CargaCancelamento): ChaveCTe string; CodigoIntegracao int; CodigoRetorno string; DataRetorno dateTime; MensagemRetorno string; Protocolo string; Status StatusAverbacaoCTe; Tipo TipoAverbacaoCTe
contract EnvioCancelamentoCTe (WebService.CargaCancelamento): Cancelado string; ChaveCTe string; DataAnulacao dateTime; DataCancelamento dateTime; DataRetornoSefaz dateTime; MensagemRetornoSefaz string; ObservacaoCancelamento string; ProtocoloCancelamentoInutilizacao string; Status string
contract JustificativaCancelamento (WebService.CargaCancelamento): Codigo int; CodigoIntegradao string; Descricao string
contract Produto (WebService.Carregamento.EncaixeRetira): CodigoIntegracao string; Peso decimal; Quantidade decimal
contract AtualizacaoStatusEtapa (WebService.GestaoPatio): Data string; Hora string; Status string
contract Filiais (WebService.Pedido): CodigoIntegracao string; NCM string; Situacao SituacaoFilial; UsoMaterial UsoMaterial
contract Organizacao (WebService.Pedido): Canal string; CodigoIntegracao string; DescricaoHierarquia string; Hierarquia string; Nivel string; Setor string
contract RetornoAlteracaoPedido (WebService.Pedido): MotivoRejeicao string; ProtocoloIntegracaoPedido int; Situacao SituacaoAlteracaoPedido
contract Motorista (WebService.Rest): CPF string; Nome string
contract Veiculo (WebService.Rest): Placa string; Reboques list of Veiculo (WebService.Rest)
enum FormaAverbacaoCTE (Dominio.Enumeradores): Definitiva, Provisoria
enum OpcaoSimNao (Dominio.Enumeradores): Nao, Sim, Todos
enum StatusAverbacaoCTe (Dominio.Enumeradores): Pendente, Sucesso, Cancelado, Enviado, AgEmissao, AgCancelamento, Rejeicao, Todos
enum StatusMDFe (Dominio.Enumeradores): Todos, EmDigitacao, Pendente, Enviado, Autorizado, EmEncerramento, Encerrado, EmCancelamento, Cancelado, Rejeicao, EmitidoContingencia, AguardandoCompraValePedagio, EventoInclusaoMotoristaEnviado
enum TipoAmbiente (Dominio.Enumeradores): Nenhum, Producao, Homologacao
enum TipoAverbacaoCTe (Dominio.Enumeradores): Autorizacao, Cancelamento
enum TipoCTE (Dominio.Enumeradores): Todos, Normal, Complemento, Anulacao, Substituto
enum TipoDocumentoAnulacao (Dominio.Enumeradores): NFe, CTe, CTouNF
enum TipoDocumentoAverbacao (Dominio.Enumeradores): Conhecimento, OrdemServico
enum TipoDocumentoCTe (Dominio.Enumeradores): NFe, NF, Outros
enum TipoImpressao (Dominio.Enumeradores): Retrato, Paisagem
enum TipoPagamento (Dominio.Enumeradores): Pago, A_Pagar, Outros
enum TipoPessoa (Dominio.Enumeradores): Fisica, Juridica
enum TipoPropostaFeeder (Dominio.Enumeradores): Mercosul, Alianca, HSBR, Outros
enum TipoProprietarioVeiculo (Dominio.Enumeradores): TACAgregado, TACIndependente, Outros
enum TipoRateioProdutos (Dominio.Enumeradores): Nenhum, Peso, Valor
enum TipoSeguro (Dominio.Enumeradores): Remetente, Expedidor, Recebedor, Destinatario, Emitente_CTE, Tomador_Servico
enum TipoServico (Dominio.Enumeradores): Normal, SubContratacao, Redespacho, RedIntermediario, ServVinculadoMultimodal, TransporteDePessoas, TransporteDeValores, ExcessoDeBagagem
enum TipoTomador (Dominio.Enumeradores): NaoInformado, Remetente, Expedidor, Recebedor, Destinatario, Intermediario, Outros
enum UnidadeMedida (Dominio.Enumeradores): M3, KG, TON, UN, LT, MMBTU, M3_ST
enum AcondicionamentoCarga (Davevadiva.Enumeradores): NaoDefinido, Paletizado, Estivado, Pendurado, Granel, Outros
enum ClassificacaoNFe (Davevadiva.Enumeradores): Todos, SemClassificacao, Revenda, NaoRevenda, NFEletronicos, GrandesVolumes, MateriaPrima, Retira, VM
enum DiaSemana (Davevadiva.Enumeradores): Domingo, Segunda, Terca, Quarta, Quinta, Sexta, Sabado
enum DirecaoViagemMultimodal (Davevadiva.Enumeradores): Todos, Norte, Sul, Leste, Oeste
enum Escolaridade (Davevadiva.Enumeradores): SemInstrucaoFormal, EnsinoFundamental, EnsinoMedio, EnsinoSuperior, PosGraduacao, Mestrado, Doutorado
enum EstadoCivil (Davevadiva.Enumeradores): Outros, Solteiro, Casado, Divorciado, Desquitado, Viuvo
enum FerroviaResponsavel (Davevadiva.Enumeradores): FerroviaOrigem, FerroviaDestino
enum FretePrepaid (Davevadiva.Enumeradores): Collect, Prepaid, PrepaidAbroad
enum IndicadorIE (Davevadiva.Enumeradores): ContribuinteICMS, ContribuinteIsento, NaoContribuinte
enum IndicativoColetaEntrega (Davevadiva.Enumeradores): NaoInformado, Coleta, Entrega
enum InformacaoManuseio (Davevadiva.Enumeradores): Im01, Im02, Im03, Im04, Im05, Im06, Im07, Im08, Im09, Im10, Im11, Im12, Im13, Im14, Im15, Im99
enum ModalidadePagamentoFrete (Davevadiva.Enumeradores): Pago, A_Pagar, Outros, NaoDefinido
enum ModalPropostaMultimodal (Davevadiva.Enumeradores): Nenhum, PortoPorta, PortaPorto, PortaPorta, PortoPorto
enum ModeloNotaFiscal (Davevadiva.Enumeradores): NFModelo01Avulsa, Produtor
enum ModoCompraValePedagioTarget (Davevadiva.Enumeradores): CartaoTarget, PedagioTagViaFacil, PedagioTagVeloe, PedagioTagMoveMais
enum PagamentoMaritimo (Davevadiva.Enumeradores): NaoDefinido, Collect, Prepaid, PrepaidAbroad
enum ParametroRateioFormula (Davevadiva.Enumeradores): todos, peso, distancia, porNotaFiscal, ValorMercadoria, porCTe, porValorCTe, MetroCubico, porFracionadaTonelada, porFracionadaMetroCubico, PesoLiquido, Volume
enum RegimeTributario (Davevadiva.Enumeradores): NaoInformado, SimplesNacional, LucroReal, LucroPresumido
enum RetornoSolicitacaoCancelamento (Davevadiva.Enumeradores): Cancelada, EmCancelamento, CancelamentoRejeitado, AguardandoAprovacao
enum SituacaoAlteracaoPedido (Davevadiva.Enumeradores): AguardandoAprovacao, AguardandoAprovacaoTransportador, Aprovada, Reprovada
enum SituacaoCancelamentoCarga (Davevadiva.Enumeradores): AgConfirmacao, EmCancelamento, Cancelada, RejeicaoCancelamento, Anulada, Reprovada, AgCancelamentoMDFe, AgCancelamentoAverbacaoMDFe, AgCancelamentoCTe, AgCancelamentoAverbacaoCTe, AgIntegracao, FinalizandoCancelamento, AgAprovacaoSolicitacao, SolicitacaoReprovada
enum SituacaoCanhoto (Davevadiva.Enumeradores): Todas, Pendente, Justificado, RecebidoFisicamente, Extraviado, EntregueMotorista, EnviadoCliente, RecebidoCliente, Cancelado
enum SituacaoCarga (Davevadiva.Enumeradores): NaLogistica, Nova, CalculoFrete, AgTransportador, AgNFe, PendeciaDocumentos, AgImpressaoDocumentos, ProntoTransporte, EmTransporte, LiberadoPagamento, Encerrada, Cancelada, AgIntegracao, EmTransbordo, Anulada, Todas, PermiteCTeManual
enum SituacaoCTeSefaz (Davevadiva.Enumeradores): Autorizada, Cancelada, Denegada, Rejeitada, Pendente, Enviada, Inutilizada, EmDigitacao, EmCancelamento, EmInutilizacao, Anulado, AguardandoAssinatura, AguardandoAssinaturaCancelamento, AguardandoAssinaturaInutilizacao, AguardandoEmissaoEmail, AguardandoNFSe, ContingenciaFSDA, AnuladoGerencialmente
enum SituacaoDigitalizacaoCanhoto (Davevadiva.Enumeradores): Todas, PendenteDigitalizacao, AgAprovocao, Digitalizado, DigitalizacaoRejeitada, Cancelada
enum SituacaoFilial (Davevadiva.Enumeradores): SemSitaucao, RecibidoDeMRDR, RequisitoDeCompra, PrecoPadraoEstimado, ProntoTodosUsuarios, IntencaoDescontinuar, EmDescontinuacao, Descontinuado, DesativadoCriadoComErro
enum SituacaoNFeSefaz (Davevadiva.Enumeradores): Autorizada, Cancelada, Denegada
enum SituacaoRetornoFreteRota (Davevadiva.Enumeradores): Todos, FreteValido, TabelaNaoEncontrada, NaoEncontrouTipoCarga, NaoEncontrouModeloVeicularCarga, MaisQueUmaTabelaParaRota
enum SituacaoTrackingDocumentacao (Davevadiva.Enumeradores): Todos, SemRegistros, TodosRegistros
enum StatusEXP (Davevadiva.Enumeradores): NaoDefinido, AguardandoDistrib, PEGerado, EXPCancelada, PEParcialGerado, EXPEXPParcialDistrib, Distrib, PVGerado
enum StatusPedidoDavevadiva (Davevadiva.Enumeradores): Todos, NaoDefinido, Aberto, BloqueadoPorRegra, BloqueadoPorVerba, AguardandoSalesForce, Liberado, Encerrado
enum TipoArea (Davevadiva.Enumeradores): Raio, Poligono, Ponto
enum TipoCalculoCargaFracionada (Davevadiva.Enumeradores): Nenhum, Tonelada, MetroCubito
enum TipoCancelamentoCarga (Davevadiva.Enumeradores): Cancelamento, Anulacao
enum TipoCanhoto (Davevadiva.Enumeradores): Todos, NFe, Avulso, CTeSubcontratacao, CTe
enum TipoCarroceria (Davevadiva.Enumeradores): NaoAplicavel, Aberta, FechadaBau, Graneleira, PortaContainer, Utilitario, Sider, Todos
enum TipoCobrancaMultimodal (Davevadiva.Enumeradores): Nenhum, BLLongoCurso, NotaFiscalServico, CTeRodoviario, CTeMultimodal, CTEAquaviario
enum TipoComercial (Davevadiva.Enumeradores): NaoComercial, Vendedor, Gerente, Supervisor, GerenteNacional, GerenteRede, GerenteArea, Promotor, SupervisorDanone
enum TipoComponenteFrete (Davevadiva.Enumeradores): TODOS, ICMS, PEDAGIO, DESCARGA, FRETE, ADVALOREM, ISS, OUTROS, ValorKM, ValorKMExcedente, CLIENTE, PISCONFIS, INCONSISTENTE
enum TipoContaBanco (Davevadiva.Enumeradores): Nenhum, Corrente, Poupança, Salario
enum TipoEmbarcacao (Davevadiva.Enumeradores): Nenhum, Alvarenga, Barcaca, BarcacaPropulsada, Cargueiro, CatamaraMisto, CatamaraPassageiros, ChataCargueira, ChataGraneleira, ChataMista, ChataTanque, Empurrador, Estimulacao, FerryBoat, Flotel, Flutuante, CabreaGuindaste, LanchaMista, LanchaPassageiros, LanchaPratico, ManuseioDeEspias, Pesquisa, Rebocador, Suprimento, Transbordador, CargaPesada, Frigorifico, Glp, Graneleiro, MineroPetroleiro, MultiProposito, NavioCisterna, Passageiros, Petroleiro, PortaConteiner, TanqueQuimico, RoRo, Draga, Outros, Balsa, Dsv, Swath, Rov, Ahts, Ut4000, Ut750, Rsv, TanqueGlp, PatrolVessel, TanqueGnl, LançamentoDeLinhas, BarcoAMotor, BalsaMotorizada, Mpsv, Pesqueiro, Psv
enum TipoEmissaoCTeDocumentos (Davevadiva.Enumeradores): NaoInformado, EmitePorPedidoAgrupado, EmitePorNotaFiscalAgrupada, EmitePorNotaFiscalIndividual, EmitePorPedidoIndividual, EmitePorNotaFiscalAgrupadaEntrePedidos
enum TipoFavorecidoCIOT (Davevadiva.Enumeradores): Transportador, Motorista
enum TipoFilial (Davevadiva.Enumeradores): Filial, Matriz, Agencia
enum TipoIMO (Davevadiva.Enumeradores): Todos, ApenasIMO, TodosDocumentos
enum TipoInclusaoPedagioBaseCalculoICMS (Davevadiva.Enumeradores): UsarPadrao, SempreIncluir, NuncaIncluir
enum TipoIntegracao (Davevadiva.Enumeradores): NaoInformada, NaoPossuiIntegracao, Avior, FTP, Email, Avon, Natura, OpenTech, AngelLira, SemParar, BrasilRisk, Buonny, NOX, Carrefour, GoldenService, GPA, CIOT, BuonnyRNTRC, Ortec, APIGoogle, DuvevAvedivuvodCIOT, Magalog, MundialRisk, DiariaMotoristaProprio, Piracanjuba, OnixSat, Trafegus, Caldrim, Pontevar, Sascar, Logiun, InteliPost, GPAMDFe, Target, Raster, GPAEscrituracaoCTe, DuvevAvedivuvod, MagalogMDFe, Omnilink, Autotrac, UnileverFourKites, Digibee, Sighra, Telerisco, Krona, CargoX, BrasilRiskGestao, PH, Infolog, Ravex, SmartTracking, MagalogEscrituracao, Riachuelo, Boticario, MercadoLivre, Repom, MixTelematics, SaintGobain, Toledo, A52, Intercement, Adagio, PagBem, Zorer, ANTT, Qbit, AX, Sefaz, Positron, Ultragaz, GVSAT, Kaboo, SAD, Correios, SystemSat, Getrak, Michelin, KuehneNagel, Dansales, DBTrans, Emillenium, DTe, MicDta, VTEX, TelhaNorte, Vtrack, QualP, CadastrosMulti, Totvs, Gadle, Cobasi, A2, Pamcard, Onetrust, CaldrimOrdemEmbarque, InforDoc, Sintegra, Isis, Magalu, GSW, DPA, DPACiot, CTASmart, Havan, Frota162, Dexco, Spytruck, Intercab, Link, RastreamentoCSX, Traffilog, Protheus, Unilever, NSTech, Simonetti, Marisa, Deca
enum TipoModal (Davevadiva.Enumeradores): Todos, Rodoviario, Aereo, Aquaviario, Ferroviario, Dutoviario, Multimodal
enum TipoModeloVeicularCarga (Davevadiva.Enumeradores): SemModeloVeicular, Todos, Geral, Reboque, Tracao
enum TipoMotorista (Davevadiva.Enumeradores): Todos, Proprio, Terceiro
enum TipoOperacaoNotaFiscal (Davevadiva.Enumeradores): Entrada, Saida
enum TipoOutroDocumento (Davevadiva.Enumeradores): Declaracao, Dutoviario, Outros
enum TipoPagamentoCIOT (Davevadiva.Enumeradores): SemPgto, Cartao, Deposito, Transferencia
enum TipoParentesco (Davevadiva.Enumeradores): Nenhum, Outro, Pai, Mae, Filhos, Irmao, Avo, Neto, Tio, Sobrinho, Bisavo, Bisneto, Primo, Trisavo, Trineto, TioAvo, SobrinhoNeto, Esposo
enum TipoPedido (Davevadiva.Enumeradores): Entrega, Coleta, Reentrega
enum TipoProbe (Davevadiva.Enumeradores): NaoDefinido, Probe, Termografo
enum TipoPropostaMultimodal (Davevadiva.Enumeradores): Nenhum, CargaFechada, CargaFracionada, Feeder, VAS, TakePayFeeder, TAkePayCabotagem, NoShowCabotagem, FaturamentoContabilidade
enum TipoPropriedadeContainer (Davevadiva.Enumeradores): Nenhum, Proprio, Soc
enum TipoPropriedadeVeiculo (Davevadiva.Enumeradores): Proprio, Terceiros
enum TipoRodado (Davevadiva.Enumeradores): NaoAplicavel, Truck, Toco, CavaloMecanico, VAN, Utilitario, Outros
enum TipoServicoCarga (Davevadiva.Enumeradores): Normal, SubContratada, NormalESubContratada, Redespacho, RedespachoIntermediario, SVMProprio, SVMTerceiro, Feeder, NaoInformado
enum TipoServicoMultimodal (Davevadiva.Enumeradores): Nenhum, Normal, Subcontratacao, RedespachoIntermediario, VinculadoMultimodalTerceiro, VinculadoMultimodalProprio, Redespacho
enum TipoTipoSubareaCliente (Davevadiva.Enumeradores): Portaria, Patio, Estacionamento, Balanca, Carregamento, Descarregamento
enum TipoTrackingDocumentacao (Davevadiva.Enumeradores): Todos, Cabotagem, Feeder
enum TipoTrafego (Davevadiva.Enumeradores): Proprio, Mutuo, Rodoferroviario, Rodoviario
enum TipoUltimoPontoRoteirizacao (Davevadiva.Enumeradores): Todos, Retornando, AteOrigem, PontoMaisDistante
enum TipoVeiculo (Davevadiva.Enumeradores): Tracao, Reboque
enum UnidadeDeMedidaCTeAereo (Davevadiva.Enumeradores): Quilograma, QuilogramaBruto, Litros, TI, Unidades
enum UsoMaterial (Davevadiva.Enumeradores): Revenda, ContinuacaoProcessamento, Consumo, Imobilizado
enum Vazio (Davevadiva.Enumeradores): Todos, Ida, Volta
enum OrgaoEmissorRG (Enumerador): Nenhum, SSP, CNH, MMA, DIC, POF, IFP, POM, IPF, SES, MAE, MEX, SJS, SJ, SPTC, SECC, SEJUSP

group partes
contract Cliente (Dominio.ObjetosDeValor): Area string; Bairro string; CEP string; CPFCNPJ string; Cidade string; Cidades list of any; ClassificacaoPessoaCor string; Codigo double; CodigoAtividade int; CodigoIntegracao string; CodigoPais int; Complemento string; DataCadastro string; DescricaoAtividade string; DescricaoPais string; Emails string; EmailsContador string; EmailsContato string; EmailsTransportador string; Endereco string; Exportacao boolean; IM string; InscricaoSuframa string; Latitude double; Localidade int; Longitude double; Nome string; NomeFantasia string; Numero string; NumeroDocumentoExportacao string; PontoTransbordo boolean; RGIE string; Raio int; RazaoSocial string; SalvarEndereco boolean; SiglaPais string; StatusEmails boolean; StatusEmailsContador boolean; StatusEmailsContato boolean; StatusEmailsTransportador boolean; Subareas list of SubareaCliente; Telefone1 string; Telefone2 string; Tipo string; TipoArea TipoArea; UF string
contract Localidade (Dominio.ObjetosDeValor): Atualizar boolean; Codigo int; CodigoDocumento string; CodigoIntegracao string; Descricao string; IBGE int; Pais Pais; Regiao Regiao; SiglaUF string
contract DocumentoAnterior (Davevadiva.CTe): ChaveAcesso string; Emitente Pessoa
contract DocumentoAnteriorPapel (Davevadiva.CTe): DataEmissao dateTime; Emitente Pessoa; Numero string; Serie string; TipoDocumentoTransportaAnteriorPapel string
contract ModalAereo (Davevadiva.CTe): ClasseTarifa string; CodigoTarifa string; DataPrevistaEntrega dateTime; Dimensao string; Manuseios list of ModalAereoManuseio; NumeroMinuta long, nullable; NumeroOperacionalConhecimentoAereo long, nullable; ValorTarifa decimal, nullable
contract ModalAquaviario (Davevadiva.CTe): Balsas list of ModalAquaviarioBalsa; Direcao string; Navio int; NumeroViagem string; ValorAdicionalAfrmm decimal, nullable; ValorPrestacaoAfrmm decimal, nullable
contract ModalAquaviarioContainer (Davevadiva.CTe): Container int; Documentos list of ModalAquaviarioContainerDocumento; Lacre1 string; Lacre2 string; Lacre3 string; NumeroContainer string
contract ModalFerroviario (Davevadiva.CTe): ChaveCTeFerroviaOrigem string; FerroviaEmitente FerroviaResponsavel, nullable; Ferrovias list of ModalFerroviarioFerrovia; NumeroFluxoFerroviario string; ResponsavelFaturamento FerroviaResponsavel, nullable; TipoTrafego TipoTrafego; ValorFrete decimal
contract ModalMultimodal (Davevadiva.CTe): Containers list of ModalMultimodalContainer; IndicadorNegociavel OpcaoSimNao, nullable; NumeroCOTM string
contract ModalMultimodalContainer (Davevadiva.CTe): Container int; Documentos list of ModalMultimodalContainerDocumento; Lacre1 string; Lacre2 string; Lacre3 string
contract NFe (Davevadiva.CTe): CFOP string; Chave string; DataEmissao dateTime; NCMPredominante string; Numero int; NumeroControleCliente string; NumeroPedido string; NumeroReferenciaEDI string; NumeroRomaneio string; PINSuframa string; Peso decimal; PesoCubado decimal; Protocolo string; Transportador Empresa (Davevadiva.Pessoas); Valor decimal; Volumes decimal
contract QuantidadeCarga (Davevadiva.CTe): Medida string; Quantidade decimal; Unidade UnidadeMedida (Dominio.Enumeradores); UnidadeMedida UnidadeMedida (Davevadiva.CTe)
contract Container (Davevadiva.Carga): Atualizar boolean; Codigo int; CodigoIntegracao int; DencidadeProduto decimal; Descricao string; InativarCadastro boolean; Lacre1 string; Lacre2 string; Lacre3 string; Numero string; PesoLiquido decimal; Tara int; TipoContainer TipoContainer; TipoPropriedade TipoPropriedadeContainer; Volume decimal
contract DivisaoCapacidadeModeloVeicular (Davevadiva.Carga): Capacidade decimal; Codigo int; Coluna int, nullable; Descricao string; Piso int, nullable; UnidadeDeMedida UnidadeDeMedida
contract FreteNegociado (Davevadiva.Carga): Aprovadores list of FreteNegociadoAprovador; CPFOperador string; NomeOperador string
contract Funcionario (Davevadiva.Carga): CNPJ string; CPF string; CodigoIntegracao string; Email string; Login string; Nome string; PerfilAcesso PerfilAcesso; RG string; Telefone string; TipoComercial TipoComercial
contract ModeloVeicular (Davevadiva.Carga): CodigoAgrupamentoCarga string; CodigoIntegracao string; CodigoInterno int; Descricao string; DivisaoCapacidade list of DivisaoCapacidadeModeloVeicular; QuantidadeExtraExcedenteTolerado decimal; TipoModeloVeicular TipoModeloVeicularCarga
contract Motorista (Davevadiva.Carga): Ativo boolean, nullable; CPF string; CategoriaCNH string; Codigo int; CodigoIntegracao string; DadosBancarios DadosBancarios; DataAdmissao string; DataEmissaoRG string; DataHabilitacao string; DataNascimento string; DataSuspensaoFim string; DataSuspensaoInicio string; DataValidadeGR string; DataVencimentoHabilitacao string; Email string; Endereco Endereco; Escolaridade Escolaridade, nullable; EstadoCivil EstadoCivil, nullable; EstadoRG string; ListaContatos list of MotoristaContato; ListaDadosBancarios list of DadosBancarios; MotivoBloqueio string; Nome string; NumeroCartao string; NumeroHabilitacao string; NumeroPISPASEP string; OrgaoEmissorRG OrgaoEmissorRG, nullable; RG string; Transportador Empresa (Davevadiva.Pessoas); tipoMotorista TipoMotorista
contract Porto (Davevadiva.Carga): AtivarDespachanteComoConsignatario boolean; Atualizar boolean; Codigo int; CodigoDocumento string; CodigoIATA string; CodigoIntegracao int; CodigoMercante string; Descricao string; DiasAntesDoPodParaEnvioDaDocumentacao int, nullable; Empresa Empresa (Davevadiva.Pessoas); InativarCadastro boolean; Localidade Endereco; QuantidadeHorasFaturamentoAutomatico int
contract TerminalPorto (Davevadiva.Carga): Atualizar boolean; Codigo int; CodigoDocumento string; CodigoIntegracao int; CodigoMercante string; CodigoObservacaoContribuinte string; CodigoTerminal string; Descricao string; InativarCadastro boolean; Porto Porto; QuantidadeDiasEnvioDocumentacao int; Terminal Pessoa
contract Filial (Davevadiva.Filial): Ativo boolean; CNPJ string; CodigoAtividade int; CodigoIntegracao string; Descricao string; Endereco Endereco; TipoFilial TipoFilial
contract ComponenteAdicional (Davevadiva.Frete): Componente Componente; DescontarValorTotalAReceber boolean; IncluirBaseCalculoICMS boolean; ValorComponente decimal
contract FreteValor (Davevadiva.Frete): ComponentesAdicionais list of ComponenteAdicional; FreteFilialEmissora decimal; FreteProprio decimal; ICMS ICMS; ISS ISS; ValorAReceberSemImpostoIncluso decimal; ValorPrestacaoServico decimal; ValorTotalAReceber decimal
contract Equipamento (Davevadiva.Frota): AnoFabricacao int; AnoModelo int; Ativo boolean; CapacidadeTanque decimal; CentroResultado CentroResultado (Davevadiva.Financeiro); Chassi string; Codigo int; Cor string; DataAquisicao string; Descricao string; Hodometro decimal; Horimetro decimal; Marca string; Modelo string; Numero string; Renavan string; Segmento string
contract Modelo (Davevadiva.Frota): Ativo boolean; CodigoFIPE string; CodigoIntegracao string; Descricao string; Marca Marca; NumeroEixos int; PossuiArla32 boolean
contract Proprietario (Davevadiva.Frota): CIOT string; FornecedorValePedagio Pessoa; NumeroCompraValePedagio string; ResponsavelValePedagio Pessoa; TipoTACVeiculo TipoProprietarioVeiculo; TransportadorTerceiro Empresa (Davevadiva.Pessoas); ValorValePedagio decimal
contract Veiculo (Davevadiva.Frota): Anexos list of Anexo; AnoFabricacao int; AnoModelo int; Ativo boolean; CapacidadeKG int; CapacidadeM3 int; CapacidadeMaximaTanque decimal; CentroResultado CentroResultado (Davevadiva.Financeiro); Codigo int; Cor string; DataAquisicao string; DataRetiradaCtrn string; DataSuspensaoFim string; DataSuspensaoInicio string; DataValidadeGR string; DescricaoMarcaVeiculo string; DescricaoModeloVeiculo string; Equipamentos list of Equipamento; GrupoPessoaSegmento GrupoPessoa; KilometragemAtual int; MaxGross int; Modelo Modelo; ModeloVeicular ModeloVeicular; MotivoBloqueio string; Motoristas list of Motorista (Davevadiva.Carga); NumeroCartaoValePedagio string; NumeroChassi string; NumeroContainer string; NumeroEquipamentoRastreador string; NumeroFrota string; NumeroMotor string; OrdemReboque int; Placa string; PossuiRastreador boolean; PossuiTagValePedagio boolean; Proprietario Proprietario; RNTC string; Reboques list of Veiculo (Davevadiva.Frota); Renavam string; SegmentoVeiculo SegmentoVeiculo; Tara int; TaraContainer int; TecnologiaRastreador TecnologiaRastreador; TipoCarroceria TipoCarroceria; TipoComunicacaoRastreador TipoComunicacaoRastreador; TipoPropriedadeVeiculo TipoPropriedadeVeiculo; TipoRodado TipoRodado; TipoTagValePedagio ModoCompraValePedagioTarget; TipoVeiculo TipoVeiculo; Transportador Empresa (Davevadiva.Pessoas); UF string; ValorContainerAverbacao decimal; XCampo string; XTexto string
contract Endereco (Davevadiva.Localidade): Bairro string; CEP string; CEPSemFormato string; Cidade Localidade; CodigoIntegracao string; CodigoTelefonicoPais string; Complemento string; DDDTelefone string; DadosComplementares EnderecoDadosComplementares; EnderecoConcatenado string; InscricaoEstadual string; Latitude string; Logradouro string; Longitude string; Numero string; Telefone string; Telefone2 string; UF string
contract Fronteira (Davevadiva.Logistica): CodigoFronteiraDavevadiva string; CodigoIntegracao string; Descricao string; FronteiraOutroLado Fronteira; Localidade Localidade
contract BlocosPedidosCarregamento (Davevadiva.Pedido): BlocosCarregamento list of BlocoCarregamento (Davevadiva.Carga.MontagemCarga); ProtocoloPedido int
contract CanalEntrega (Davevadiva.Pedido): CodigoIntegracao string; Descricao string; Filial Filial (Davevadiva.Filial)
contract CanalVenda (Davevadiva.Pedido): CodigoIntegracao string; Descricao string; Filial Filial (Davevadiva.Filial)
contract FinalidadeProduto (Davevadiva.Pedido): CodigoIntegracao string; Descricao string; PlanoContaCredito PlanoDeConta; PlanoContaDebito PlanoDeConta
contract LinhaSeparacao (Davevadiva.Pedido): CodigoIntegracao string; Descricao string; Filial Filial (Davevadiva.Filial); NivelPrioridade int; Roteiriza boolean
contract Produto (Davevadiva.Pedido): Altura decimal; AlturaCM decimal; Atualizar boolean; CSTICMS string; Camada decimal; Canal string; CanalDistribuicao string; ClasseLogistica string; Codigo int; CodigoDocumentacao string; CodigoEAN string; CodigoGrupoProduto string; CodigoNCM string; CodigoNFCI string; CodigoOrganizacao string; CodigoProduto string; CodigocEAN string; Comprimento decimal; ComprimentoCM decimal; DescricaoGrupoProduto string; DescricaoProduto string; EnderecoProduto EnderecoProduto; Filiais list of Filiais; FinalidadeProduto FinalidadeProduto; IdDemanda string; Imuno int, nullable; InativarCadastro boolean; Largura decimal; LarguraCM decimal; Lastro decimal; LinhaSeparacao LinhaSeparacao; MarcaProduto MarcaProduto; MetroCubito decimal; Observacao string; ObservacaoCarga string; Organizacao list of Organizacao; OrigemMercadoria string; PalletFechado boolean; PesoLiquidoUnitario decimal; PesoTotalEmbalagem decimal; PesoUnitario decimal; ProdutoDivisoesCapacidade list of ProdutoDivisaoCapacidade; ProdutoLotes list of Lote; QtdPalet decimal; Quantidade decimal; QuantidadeCaixa int; QuantidadeCaixaPorPallet int; QuantidadeCaixasVazias int; QuantidadeCaixasVaziasPlanejadas int; QuantidadeEmbalagem decimal; QuantidadePallet decimal; QuantidadePlanejada decimal; QuantidadePorCaixa int; Setor string; SetorLogistica string; SiglaModalidade string; SiglaUnidade string; TemperaturaTransporte string; TipoEmbalagem TipoEmbalagem; UnidadeMedida string; ValorDesconto decimal; ValorTotal decimal; ValorUnitario decimal
contract ProdutoDivisaoCapacidade (Davevadiva.Pedido): Capacidade decimal; Coluna int, nullable; Descricao string; Piso int, nullable; Quantidade decimal; QuantidadePlanejada decimal; UnidadeDeMedida UnidadeDeMedida
contract RateioFreteProduto (Davevadiva.Pedido): ChaveNFe string; CodigoProduto string; DescricaoProduto string; ListaRateioComponentes list of RateioFreteProdutoComponentes; NumeroCarga string; NumeroPedido string; ValorRateado decimal; ValorRateadoFreteLiquido decimal; ValorRateadoICMS decimal; ValorRateadoValePedagio decimal
contract DadosBancarios (Davevadiva.Pessoas): Agencia string; Banco Banco; DigitoAgencia string; NumeroConta string; PortadorConta Pessoa; TipoContaBanco TipoContaBanco
contract Empresa (Davevadiva.Pessoas): Atividade int; Ativo boolean; CNPJ string; Certificado Certificado; CodigoDocumento string; CodigoIntegracao string; DadosBancarios DadosBancarios; Emails string; EmissaoDocumentosForaDoSistema boolean; Endereco Endereco; IE string; InscricaoMunicipal string; InscricaoST string; LiberacaoParaPagamentoAutomatico boolean; NomeFantasia string; RNTRC string; RazaoSocial string; RegimeTributario RegimeTributario; SimplesNacional boolean
contract GrupoPessoa (Davevadiva.Pessoas): CodigoIntegracao string; Descricao string; ModelosVeiculares list of ModeloVeicular; TiposOperacaoes list of TipoOperacao
contract Pessoa (Davevadiva.Pessoas): AdicionarComoOutroEndereco boolean; AtualizarEnderecoPessoa boolean; CNAE string; CPFCNPJ string; Cliente boolean; ClienteExterior boolean; Codigo string; CodigoAtividade int; CodigoCategoria string; CodigoDocumento string; CodigoDocumentoFornecedor string; CodigoIntegracao string; DadosBancarios DadosBancarios; Email string; EmailFatura string; Endereco Endereco; ExigeAgendamento boolean; ExigirNumeroControleCliente boolean; ExigirNumeroNumeroReferenciaCliente boolean; Fornecedor boolean; GerarCIOT boolean; GrupoPessoa GrupoPessoa; IM string; InativarCliente boolean; IndicadorIE IndicadorIE; MesoRegiao MesoRegiao; NaoEObrigatorioInformarNfeNaColeta boolean; NaoEnviarParaDocsys boolean; NaoExigePreenchimentoDeChecklistEntrega boolean; NomeFantasia string; NumeroCUITRUIT string; NumeroCartaoCIOT string; Observacao string; ParametroRateioFormulaExclusivo ParametroRateioFormula; RGIE string; RNTRC string; RaioEmMetros int; RazaoSocial string; RegimeTributario RegimeTributario; TipoEmissaoCTeDocumentosExclusivo TipoEmissaoCTeDocumentos; TipoFavorecidoCIOT TipoFavorecidoCIOT; TipoPagamentoCIOT TipoPagamentoCIOT; TipoPessoa TipoPessoa
contract EnderecoProduto (Davevadiva.Produtos): CodigoIntegracao string; Descricao string; Filial Filial (Davevadiva.Filial); NivelPrioridade int
contract CTeAnterior (WebService.CTe): CNPJCPF string; ChaveCTe string; DataHoraEmissao string; IERG string; Notas list of CTeAnteriorNota; Numero int; PesoTotal decimal; Serie string; TipoDocumento string; ValorMercadoria decimal; ValorTotal decimal
contract Booking (WebService.Carga): ProtocolReferenceIntegration string (required); ClientReference string (required); Reference string (required); ModeOfTransport int (required); TypeOfTransport int (required); Status BookingStatus (required); Portage BookingPortage (required); Container BookingContainer (required)
contract BookingContainer (WebService.Carga): ContainerDetails BookingContainerDetails (required)
contract BookingPortage (WebService.Carga): Freight BookingPortageFreight (required); RoutingInformation BookingPortageRoutingInformation (required); CargoDetails BookingPortageCargoDetails (required)
contract BookingStatus (WebService.Carga): ShipmentStatus int (required); StatusMaritme BookingStatusMaritme (required); StatusAir BookingStatusAir (required)
contract CargaAgrupadaAguardandoIntegracao (WebService.Carga): CargasFilhas list of CargaFilhaAguardandoIntegracao; ProtocoloCarga int
contract CargaPreCalculoFrete (WebService.Carga): DadosPedidos list of CargaPreCalculoFreteDadosPedido; ProtocoloCarga int; ProtocoloTipoOperacao string
contract NotaFiscal (WebService.Carga): Chave string; DataEmissao dateTime; Destinatario Pessoa; Emitente Pessoa; Numero int; Peso decimal; PossuiCTe boolean; PossuiNFS boolean; PossuiNFSManual boolean; Produtos list of Produto (Davevadiva.Pedido); Serie string; TipoOperacaoNotaFiscal TipoOperacaoNotaFiscal; Valor decimal; ValorFrete decimal; Volumes int
contract Protocolos (WebService.Carga): Destinatario Pessoa; ParametroIdentificacaoCliente string; RastreamentoPedido string; Remetente Pessoa; protocoloIntegracaoCarga int; protocoloIntegracaoPedido int
contract ValePedagio (WebService.Carga): CompraComEixosSuspensos boolean; NumeroValePedagio string; Observacao string; PracasValePedagio list of PracaValePedagio; ProtocoloCarga int; QuantidadeEixos int; TipoIntegradora TipoIntegracao; ValorTotalValePedagio decimal
contract Roteirizacao (WebService.Carga.Agrupamento): DataInicioDescarregamento string; DataPrevisaoChegada string; Destinatario Pessoa; IdEntrega string; JanelaDeRecebimento string; Sequencia int; TempoDescarregamentoMinutos int
contract Carga (WebService.Carga.Resumo): NumeroCarga string; Pedidos list of Pedido (WebService.Carga.Resumo); Protocolo int; Situacao string
contract Pedido (WebService.Carga.Resumo): CTe list of Documento; NFSe list of Documento; NumeroPedidoDavevadiva string; Protocolo int
contract EnvioCancelamentoCarga (WebService.CargaCancelamento): AverbacaoCTes list of EnvioCancelamentoAverbacaoCTe; CTes list of EnvioCancelamentoCTe; CancelarDocumentosEmitidosNoDavevadiva boolean; DataCancelamento dateTime; DuplicarCarga boolean; EnviouAverbacoesCTesParaCancelamento boolean; Justificativa Justificativa; JustificativaCancelamento JustificativaCancelamento; LiberarPedidosParaMontagemCarga boolean; MotivoCancelamento string; OperadorResponsavel string; ProtocoloCarga int; Situacao SituacaoCancelamentoCarga; SituacaoCargaNoCancelamento SituacaoCarga; Tipo TipoCancelamentoCarga; Usuario string
contract Pedido (WebService.Carregamento.EncaixeRetira): CodigoIntegracao int; IdLote int; IdProposta int; Produtos list of Produto (WebService.Carregamento.EncaixeRetira)
contract AlteracaoPedido (WebService.Pedido): Companhia string; DataPrevisaoEntrega string; Destinatario Pessoa; ETA string; Navio string; Ordem string; PesoBrutoTotal decimal; PortoChegada string; PortoSaida string; ProtocoloIntegracaoPedido int; Recebedor Pessoa; Remetente Pessoa; Reserva string; Resumo string; Temperatura string; TipoEmbarque string; Vendedor string
contract DocumentoTransporte (WebService.Rest): DataCriacaoCarga string; DataInicioCarregamento string; DataTerminoCarregamento string; DocumentoGlobalizado boolean; ExternalID1 string; ExternalID2 string; Filial Filial (Dominio.ObjetosDeValor); InformacoesAdicionais InformacoesAdicionais; Lacres list of string; Motoristas list of Motorista (WebService.Rest); NumeroCarga string; Pedido list of Pedido (WebService.Rest.Unilever); TipoCargaDavevadiva TipoCargaDavevadiva; TipoDT TipoDT; TipoOperacao TipoOperacao; TransportadoraEmitente Empresa (Davevadiva.Pessoas); UnidadeNegocio UnidadeNegocio; Veiculo Veiculo (WebService.Rest)
contract Pedido (WebService.Rest.Unilever): ProtocoloPedido string; Stage list of Stage; TipoPercurso TipoPercurso
contract Stage (WebService.Rest.Unilever): Agrupamento string; CanalEntrega CanalEntrega; CanalVenda CanalVenda; Distancia decimal; Expedidor Cliente; ModeloVeicular ModeloVeicular; NaoPossuiValePedagio boolean; NumeroStage string; NumeroVeiculo int; OrdemEntrega int; Recebedor Cliente; RelevanciaCusto boolean; TipoModal TipoModal; TipoPercurso Vazio

group cargas
contract CTe (Davevadiva.CTe): CFOP int; CTeAnulacao CTeAnulacao; CTeComplementar CTeComplementar; CTeSubstituicao CTeSubstituicao; Chave string; ChaveCTEReferenciado string; ChaveCTeComplementado string; Codigo int; CodigoDuplicado int; Containers list of ModalAquaviarioContainer; DataCancelamento dateTime, nullable; DataEmissao dateTime; Destinatario Pessoa; DetalhesRetira string; DocumentosAnteriores list of DocumentoAnterior; DocumentosAnterioresDePapel list of DocumentoAnteriorPapel; Duplicata Duplicata; Emitente Empresa (Davevadiva.Pessoas); Expedidor Pessoa; IndicadorGlobalizado OpcaoSimNao; IndicadorIETomador IndicadorIE, nullable; InformacaoAdicionalContribuinte string; InformacaoAdicionalFisco string; InformacaoCarga InformacaoCarga; InformacaoModal InformacaoModal; LocalidadeFimPrestacao Localidade; LocalidadeInicioPrestacao Localidade; MensagemRetornoSefaz string; ModalAereo ModalAereo; ModalAquaviario ModalAquaviario; ModalDutoviario ModalDutoviario; ModalFerroviario ModalFerroviario; ModalMultimodal ModalMultimodal; ModalRodoviario ModalRodoviario; NFEs list of NFe; NaturezaOP string; NotasFiscais list of NotaFiscal (Davevadiva.CTe); Numero int; NumeroPedido string; NumeroRomaneio string; NumeroViagem string; ObservacoesContribuinte list of Observacao (Davevadiva.CTe); ObservacoesFisco list of Observacao (Davevadiva.CTe); ObservacoesGeral Observacao (Davevadiva.CTe); OutrosDocumentos list of OutroDocumento; PesoTotal decimal; ProdutosPerigosos list of ProdutoPerigoso; Protocolo string; ProtocoloCancelamentoInutilizacao string; QuantidadesCarga list of QuantidadeCarga; Recebedor Pessoa; Remetente Pessoa; Retira boolean; Seguros list of Seguro; Serie string; SituacaoCTeSefaz SituacaoCTeSefaz; TipoAmbiente TipoAmbiente; TipoCTE TipoCTE; TipoImpressao TipoImpressao; TipoModal TipoModal; TipoPagamento TipoPagamento; TipoServico TipoServico; TipoTomador TipoTomador; Tomador Pessoa; ValorFrete FreteValor; Versao string; Xml string
contract ModalRodoviario (Davevadiva.CTe): CIOT string; DataEntrega string; Lotacao boolean; Motoristas list of Motorista (Dominio.ObjetosDeValor); RNTRC string; Veiculos list of Veiculo (Davevadiva.Frota)
contract Carregamento (Davevadiva.Carga): BlocosPedidosCarregamento list of BlocosPedidosCarregamento; CodigoIntegracaoFilial string; CodigoIntegracaoTipoCarga string; CodigoIntegracaoTipoOperacao string; CodigoModeloVeicular string; Motorista Motorista (Davevadiva.Carga); NumeroCarregamento string; Observacao string; ProtocoloCarregamento int; ProtocoloIntegracaoCarga int; ProtocoloPreCarga string; ProtocolosPedidos list of int; Reboque1 Veiculo (Davevadiva.Frota); Veiculo Veiculo (Davevadiva.Frota)
contract CarregamentoPreCarga (Davevadiva.Carga): Motoristas list of Motorista (Davevadiva.Carga); NumeroPreCarga string; Transportador Empresa (Davevadiva.Pessoas); Veiculo Veiculo (Davevadiva.Frota)
contract Distribuicao (Davevadiva.Carga): TipoOperacao TipoOperacao; TransportadorDistribuidor Empresa (Davevadiva.Pessoas); Veiculo Veiculo (Davevadiva.Frota)
contract Schedule (Davevadiva.Carga): Atualizar boolean; DataDeadLine string; DataPrevisaoChegadaNavio string; DataPrevisaoSaidaNavio string; ETAConfirmado boolean; ETSConfirmado boolean; InativarCadastro boolean; PortoAtracacao Porto; TerminalAtracacao TerminalPorto
contract Transbordo (Davevadiva.Carga): CodigoIntegracao int; Navio Navio; Porto Porto; Sequencia int; Terminal TerminalPorto; Viagem Viagem
contract Viagem (Davevadiva.Carga): Atualizar boolean; Codigo int; CodigoIntegracao int; DataDeadLine string; DataPrevisaoChegadaNavio string; DataPrevisaoSaidaNavio string; Descricao string; Direcao DirecaoViagemMultimodal; ETAConfirmado boolean; ETSConfirmado boolean; InativarCadastro boolean; Navio Navio; NumeroViagem int; PortoAtracacao Porto; Schedules list of Schedule; TerminalAtracacao TerminalPorto
contract Documentacao (Davevadiva.Documentos): CPFOperadorCarga string; CargaIMO boolean; DataGeracao string; EmailOperadorCarga string; EmailOperadorTrakingDocumentacao string; NomeOperadorCarga string; PortoDestino Porto; PortoOrigem Porto; Protocolo long; SituacaoTrackingDocumentacao SituacaoTrackingDocumentacao; TipoIMO TipoIMO; TipoTrackingDocumentacao TipoTrackingDocumentacao; Viagem Viagem
contract NotaFiscal (Davevadiva.NFe): AliquotaICMS decimal; BaseCalculoICMS decimal; BaseCalculoST decimal; CFOPPredominante string; Canhoto Canhoto; Chave string; ChaveCTe string; ClassificacaoNFe ClassificacaoNFe, nullable; CodigoIntegracaoCliente string; CodigoProduto string; Contabilizacao NotaFiscalContabilizacao; Containeres list of Container; Cubagem decimal; DataEmissao string; DataEmissaoDT string; DataHoraCriacaoEmbrcador string; DataPrevisao string; DescricaoMercadoria string; Destinatario Pessoa; DocumentoRecebidoViaNOTFIS boolean; Emitente Pessoa; Expedidor Pessoa; GrauRisco string; IBGEInicioPrestacao string; InformacoesComplementares string; KMRota decimal; MasterBL string; MetroCubico decimal; ModalidadeFrete ModalidadePagamentoFrete; Modelo string; ModeloVeicular string; NCMPredominante string; NaturezaOP string; Numero int; NumeroCanhoto string; NumeroCarregamento string; NumeroControleCliente string; NumeroDT string; NumeroDocumentoDavevadiva string; NumeroOutroDocumento string; NumeroPedido string; NumeroReferenciaEDI string; NumeroRomaneio string; NumeroSolicitacao string; NumeroTransporte string; ObsPlaca string; ObsTransporte string; Observacao string; PINSuframa string; PesoAferido decimal; PesoBruto decimal; PesoLiquido decimal; PesoMiligrama string; Produtos list of Produto (Davevadiva.Pedido); Protocolo int; QuantidadePallets decimal; Recebedor Pessoa; Rota string; Serie string; SituacaoNFeSefaz SituacaoNFeSefaz; SubRota string; TipoCarga TipoCargaDavevadiva; TipoDeCarga string; TipoDocumento string; TipoOperacao string; TipoOperacaoNotaFiscal TipoOperacaoNotaFiscal; Tomador Pessoa; Transportador Empresa (Davevadiva.Pessoas); Ultimos7DigitosNumeroPedido string; Valor decimal; ValorCOFINS decimal; ValorComponenteAdValorem decimal; ValorComponenteAdicionalEntrega decimal; ValorComponenteDescarga decimal; ValorComponenteFreteCrossDocking decimal; ValorComponentePedagio decimal; ValorDesconto decimal; ValorFrete decimal; ValorFreteLiquido decimal; ValorICMS decimal; ValorIPI decimal; ValorImpostoImportacao decimal; ValorOutros decimal; ValorPIS decimal; ValorST decimal; ValorSeguro decimal; ValorTotalProdutos decimal; Veiculo Veiculo (Davevadiva.Frota); Volumes list of Volume; VolumesTotal decimal
contract CTe (WebService.CTe): Afretamento boolean; AliquotaCofins decimal; AliquotaISS decimal; AliquotaIcmsDestinatario decimal; AliquotaIcmsPobreza decimal; AliquotaIcmsRemetente decimal; AliquotaPis decimal; CFOP int; CTeFaturadoExclusivamente boolean; CentroResultado CentroResultado (Davevadiva.ConfiguracaoContabil); CentroResultadoDestinatario CentroResultado (Davevadiva.ConfiguracaoContabil); CentroResultadoEscrituracao CentroResultado (Davevadiva.ConfiguracaoContabil); Chave string; ChaveCTeVinculado string; Containeres list of Container; ContasContabeis list of ContaContabil; DataAnulacao string; DataAutorizacao string; DataCancelamento string; DataColeta string; DataETA string; DataEmbarque string; DataEmissao string; DataEmissaoBoleto string; DataEmissaoFatura string; DataEmissaoMDFeVinculado string; DataEntrega string; DataPreviaVencimento string; DataPrevisaoEntrega string; Destinatario Pessoa; DocumentoGlobalizado boolean; Documentos list of DocumentosCTe; DocumentosAnterior list of CTeAnterior; Expedidor Pessoa; FlagDebitoIcms boolean; FlagDebitoPisCofins boolean; FlagIsendoContribuicoes boolean; FlagIsentoIcms boolean; FlagIsentoPisCofins boolean; InticativoRetencaoIss boolean; ItemServico string; LocalidadeFimPrestacao Localidade; LocalidadeInicioPrestacao Localidade; Lotacao boolean; MensagemRetornoSefaz string; Modelo string; MotivoCancelamento string; Motoristas list of Motorista (Davevadiva.Carga); MunicipioColeta string; MunicipioEntrega string; MunicipioRemetente string; NaturezaOperacao string; NaturezaServico string; Numero int; NumeroBoleto string; NumeroCEFEEDER string; NumeroCEMercante string; NumeroCTeAnulacao string; NumeroCTeComplementar string; NumeroCTeDuplicado string; NumeroCTeOriginal string; NumeroCTeSubstituto string; NumeroCarga string; NumeroControle string; NumeroControleCTeAnulacao string; NumeroControleCTeComplementar string; NumeroControleCTeDuplicado string; NumeroControleCTeOriginal string; NumeroControleCTeSubstituto string; NumeroMDFeVinculado string; NumeroManifesto string; NumeroManifestoFEEDER string; NumeroManifestoTransbordo string; NumeroNFSePrefeitura string; NumeroProtocoloANTAQ string; NumeroTitulo int; ObservacoesContribuinte list of Observacao (CTe); OcorreuSinistroAvaria boolean; PDF string; PDFBoleto string; PercentualIcmsDestinatario decimal; PercentualIcmsRemetente decimal; Peso decimal; PesoCubado decimal; PesoFaturado decimal; PossuiCTeComplementar boolean; PrazoPgtoCliente string; PrazoPgtoSacado string; ProdutoPredominante string; Protocolo int; ProtocoloAutorizacao string; ProtocoloCancelamentoInutilizacao string; ProtocoloCarga int; ProtocolosDePedidos list of int; Recebedor Pessoa; Remetente Pessoa; SFCSacado string; Serie int; SituacaoCTeSefaz SituacaoCTeSefaz; StatusMDFeVinculado StatusMDFe; TipoCTE TipoCTE; TipoDocumentoFiscal string; TipoIcms string; TipoModal TipoModal; TipoOperacao TipoOperacao; TipoServico TipoServico; TipoTomador TipoTomador; Tomador Pessoa; TransportadoraEmitente Empresa (Davevadiva.Pessoas); ValorBaseIcms decimal; ValorBaseIcmsDestinatario decimal; ValorBaseIcmsPobreza decimal; ValorBaseIcmsRemetente decimal; ValorFrete FreteValor; ValorIcmsDestinatario decimal; ValorIcmsPobreza decimal; ValorIcmsReduzido decimal; ValorIcmsRemetente decimal; ValorIss decimal; ValorReducao decimal; ValorTaxaFeeder decimal; ValorTotalMercadoria decimal; Veiculo Veiculo (Davevadiva.Frota); VersaoCTE string; XML string; XMLAutorizacao string; XMLCancelamento string
contract Carga (WebService.Carga): CargaDePreCarga boolean; DataCriacaoCarga string; DataPrevisaoEntrega string; Destino string; FilialOrigem string; Motoristas list of Motorista (Davevadiva.Carga); NumeroCarga string; Origem string; Pedidos list of Pedido (WebService.Carga); Protocolo int; TipoCarga TipoCargaDavevadiva; Transportador Empresa (Davevadiva.Pessoas); Veiculo Veiculo (Davevadiva.Frota)
contract CargaAtualizacaoRolagem (WebService.Carga): Container Container; Lacre1 string; Lacre2 string; Lacre3 string; NumeroCarga string; PortoDestino Porto; PortoOrigem Porto; ProtocoloCarga int; TerminalPortoDestino TerminalPorto; TerminalPortoOrigem TerminalPorto; Transbordo list of Transbordo; Viagem Viagem
contract CargaDocumentos (WebService.Carga): Conhecimentos list of CTe (WebService.CTe); PesoBruto decimal; PesoLiquido decimal; ProtocoloCarga int; ValorFrete decimal; ValorFreteAPagar decimal; ValorFreteDavevadiva decimal; ValorFreteLiquido decimal; ValorICMS decimal
contract CargaIntegracao (WebService.Carga): AcondicionamentoCarga AcondicionamentoCarga, nullable; Adicional1 string; Adicional2 string; Adicional3 string; Adicional4 string; Adicional5 string; Adicional6 string; Adicional7 string; AntecipacaoICMS boolean; Averbacao Averbacao; BlocosCarregamento list of BlocoCarregamento (Davevadiva.Carga); CFOP int; CNPJsDestinatariosNaoAutorizados list of string; CTes list of CTe (Davevadiva.CTe); CanalEntrega CanalEntrega; CanalVenda CanalVenda; CargaDePreCarga boolean; CargaPaletizada boolean; CargaRefrigeradaPrecisaEnergia boolean; CentroCusto CentroCusto; ChavesCTes list of string; ClienteAdicional Pessoa; ClienteDonoContainer Pessoa; ClientePropostaComercial Pessoa; ClusterRota string; CodigoAgrupamento string; CodigoAgrupamentoCarregamento string; CodigoBooking int; CodigoIntegracaoRota string; CodigoOrdemServico int; CodigoPedidoCliente string; Companhia string; CondicaoExpedicao string; Container Container; ContainerADefinir boolean; ContemCargaPerigosa boolean; ContemCargaRefrigerada boolean; CubagemTotal decimal; DadosTransporteMaritimo DadosTransporteMaritimo; DataAgendamento string; DataAnulacaoCarga string; DataCancelamentoCarga string; DataColeta string; DataCriacaoCarga string; DataCriacaoRemessa string; DataCriacaoVenda string; DataEstufagem string; DataFinalAcerto string; DataFinalCarregamento string; DataInclusaoBooking string; DataInclusaoPCP string; DataInicialAcerto string; DataInicioCarregamento string; DataInicioViagem string; DataPrevisaoChegadaDestinatario string; DataPrevisaoEntrega string; DataPrevisaoInicioViagem string; DataSeparacaoMercadoria string; DataTerminoCarregamento string; DataUltimaLiberacao string; DataValidade string; DeliveryTerm string; Deposito Deposito; DescricaoCarrierNavioViagem string; DescricaoRota string; DescricaoTipoPropostaFeeder string; Despachante Despachante; Destinatario Pessoa; Destino Endereco; DetalheEntrega TipoDetalhe; DiasItinerario int; DiasRestricaoEntrega list of DiaSemana; DiasUteisPrazoTransportador int; Distancia decimal; Distribuicoes list of Distribuicao; Doca Doca; ETA string; ETS string; Davevadiva Pessoa; Embarque string; EmpresaResponsavel EmpresaResponsavel; EntregaAgendada boolean; Especie Especie; ExecaoCab boolean, nullable; Expedidor Pessoa; FaixaTemperatura FaixaTemperatura; FecharCargaAutomaticamente boolean; Filial Filial (Davevadiva.Filial); FilialVenda Filial (Davevadiva.Filial); FormaAverbacaoCTE FormaAverbacaoCTE, nullable; FreeDeten int; FreteNegociado FreteNegociado; FreteRota FreteRota; Fronteira Fronteira; FuncionarioGerente Funcionario; FuncionarioSupervisor Funcionario; FuncionarioVendedor Funcionario; GrupoFreteMaterial string; HoraPrevisaoEntrega string; HorarioEntrega TipoDetalhe; IDLoteZorer int; IDPropostaZorer int; IMOClasse string; IMOSequencia string; IMOUnidade string; IdAutorizacao string; IdentificacaoAdicional string; ImpressoraNumero string; InLand InLand; IndicadorPOF string; IndicativoColetaEntrega IndicativoColetaEntrega; KMAsfaltoAteDestino decimal; KMChaoAteDestino decimal; Lacres list of string; MasterBL string; ModeloVeicular ModeloVeicular; Motoristas list of Motorista (Davevadiva.Carga); NaoAtualizarDadosDoPedido boolean; NaoGlobalizarPedido boolean; Navio string; NavioViagem NavioViagem; NecessarioAjudante boolean; NecessitaAverbacao boolean; NotasFiscais list of NotaFiscal (Davevadiva.NFe); NumeroAcerto int; NumeroAutorizacaoColetaEntrega string; NumeroBL string; NumeroBooking string; NumeroCE string; NumeroCIOT string; NumeroCarga string; NumeroCombis decimal; NumeroCombisPagas decimal; NumeroControlePedido string; NumeroDIEmbarque string; NumeroEXP string; NumeroEntregasFinais int; NumeroLacre1 string; NumeroLacre2 string; NumeroLacre3 string; NumeroOSMae string; NumeroOrdem string; NumeroOrdemServico string; NumeroPager string; NumeroPaletes int; NumeroPaletesFracionado decimal; NumeroPaletesPagos decimal; NumeroPedidoCliente string; NumeroPedidoDevolucao string; NumeroPedidoDavevadiva string; NumeroPedidoICT string; NumeroPedidoProvisorio string; NumeroPedidoTrocaNota string; NumeroPreCarga string; NumeroRastreioCorreios string; NumeroSemiPaletes decimal; NumeroSemiPaletesPagos decimal; Observacao string; ObservacaoCTe string; ObservacaoInterna string; ObservacaoLocalEntrega string; ObservacaoProposta string; ObservacaoTransportador string; Onda string; OperadorCargaCPF string; OperadorCargaEmail string; OperadorCargaNome string; Ordem string; OrdemColeta int; OrdemColetaProgramada int; OrdemEntrega int; Origem Endereco; PagamentoMaritimo PagamentoMaritimo, nullable; ParametroIdentificacaoCliente string; PedidoDeDevolucao boolean; PedidoDeSVMTerceiro boolean; PedidoPallet boolean; PedidoTrocaNota boolean; PercentualADValorem decimal; PeriodoEntrega TipoDetalhe; PermiteQuebraPedidoMultiplosCarregamentos boolean; PesoBruto decimal; PesoLiquido decimal; PesoTotalPaletes decimal; PontoPartida Pessoa; PortoChegada string; PortoDestino Porto; PortoOrigem Porto; PortoSaida string; PortoViagemDestino PortoViagem; PortoViagemOrigem PortoViagem; PossuiGenset boolean; PossuiPendenciaRoteirizacao boolean; PrevisaoEntregaTransportador string; ProcessamentoEspecial TipoDetalhe; ProdutoPredominante Produto (Davevadiva.Pedido); ProdutoVolumoso boolean; Produtos list of Produto (Davevadiva.Pedido); PropostaComercial PropostaComercial; ProtocoloCarga int; ProtocoloCotacao long; ProtocoloPedido int; ProvedorOS Pessoa; QuantidadeConhecimentosTaxaDocumentacao int; QuantidadeContainerBooking int; QuantidadeTipoContainerReserva int; QuantidadeVolumes int; RealizarCobrancaTaxaDocumentacao boolean; Recebedor Pessoa; RefEXPTransferencia string; RegiaoDestino Regiao; Remetente Pessoa; Reserva string; RestricaoEntrega string; Resumo string; RotaDavevadiva string; SenhaAgendamentoEntrega string; SituacaoCarga SituacaoCarga; StatusEXP StatusEXP, nullable; StatusPedidoDavevadiva StatusPedidoDavevadiva, nullable; TaraContainer int; Temperatura string; TemperaturaObservacao string; TerminalPortoDestino TerminalPorto; TerminalPortoOrigem TerminalPorto; TipoCalculoCargaFracionada TipoCalculoCargaFracionada, nullable; TipoCargaDavevadiva TipoCargaDavevadiva; TipoContainerReserva TipoContainer; TipoDocumentoAverbacao TipoDocumentoAverbacao, nullable; TipoEmbarque string; TipoOperacao TipoOperacao; TipoPagamento TipoPagamento; TipoPedido TipoPedido, nullable; TipoProbe TipoProbe, nullable; TipoPropostaFeeder TipoPropostaFeeder, nullable; TipoRateioProdutos TipoRateioProdutos; TipoSeguro string; TipoServico string; TipoServicoCarga TipoServicoCarga, nullable; TipoTomador TipoTomador; Tomador Pessoa; Transbordo list of Transbordo; TransportadoraEmitente Empresa (Davevadiva.Pessoas); UsarOutroEnderecoDestino boolean; UsarOutroEnderecoOrigem boolean; UsuarioCriacaoRemessa string; UtilizarTipoTomadorInformado boolean; ValidarNumeroContainer boolean; ValorCusteioSVM decimal; ValorCustoFrete decimal; ValorDescarga decimal; ValorFrete FreteValor; ValorFreteCalculado boolean; ValorFreteCobradoCliente decimal; ValorFreteFilialEmissora FreteValor; ValorFreteInformativo decimal; ValorPedagio decimal; ValorTaxaDocumento decimal; ValorTaxaFeeder decimal; ValorTotalPaletes decimal; ValorTotalPedido decimal; Veiculo Veiculo (Davevadiva.Frota); VeiculoDaNota Veiculo (Davevadiva.Frota); Vendedor string; ViaTransporte ViaTransporte; Viagem Viagem; ViagemJaFoiFinalizada boolean; ViagemLongoCurso Viagem; ZonaTransporte TipoDetalhe
contract CargaIntegracaoCompleta (WebService.Carga): DataCriacaoCarga string; FecharCargaAutomaticamente boolean; Filial Filial (Davevadiva.Filial); NumeroCarga string; NumeroPreCarga string; Pedidos list of Pedido (WebService.Carga)
contract DadosTransporte (WebService.Carga): Motoristas list of Motorista (Davevadiva.Carga); NumeroCarga string; ProtocoloCarga int; Reboque1 Veiculo (Davevadiva.Frota); Reboque2 Veiculo (Davevadiva.Frota); Transportador Empresa (Davevadiva.Pessoas); Veiculo Veiculo (Davevadiva.Frota)
contract Pedido (WebService.Carga): CNPJsDestinatariosNaoAutorizados list of string; CargaRefrigeradaPrecisaEnergia boolean; CentroCusto CentroCusto; CodigoBooking int; CodigoOrdemServico int; Container Container; ContainerADefinir boolean; ContemCargaPerigosa boolean; ContemCargaRefrigerada boolean; CubagemTotal decimal; DataFinalCarregamento string; DataInicioCarregamento string; DataPrevisaoEntrega string; DescricaoCarrierNavioViagem string; DescricaoTipoPropostaFeeder string; Destinatario Pessoa; Destino Endereco; Davevadiva Pessoa; EmpresaResponsavel Empresa (Dominio.ObjetosDeValor); ExecaoCap boolean, nullable; Expedidor Pessoa; FormaAverbacaoCTE FormaAverbacaoCTE; NecessitaAverbacao boolean; NotasFiscais list of NotaFiscal (WebService.Carga); NumeroBL string; NumeroBooking string; NumeroLacre1 string; NumeroLacre2 string; NumeroLacre3 string; NumeroOrdemServico string; NumeroPedido string; NumeroPedidoDavevadiva string; Observacao string; ObservacaoLocalEntrega string; ObservacaoProposta string; Ordem string; Origem Endereco; PalletAgrupamento string; PedidoCancelado boolean; PercentualADValorem decimal; PesoBruto decimal; PortoDestino Porto; PortoOrigem Porto; PossuiCTe boolean; PossuiNFS boolean; PossuiNFSManual boolean; Produtos list of CargaPedidoProduto; ProdutosPedido list of Produto (Davevadiva.Pedido); PropostaComercial PropostaComercial; Protocolo int; ProvedorOS Pessoa; QuantidadeConhecimentosTaxaDocumentacao int; QuantidadeContainerBooking int; QuantidadeTipoContainerReserva int; QuantidadeVolumes int; RealizarCobrancaTaxaDocumentacao boolean; Recebedor Pessoa; Remetente Pessoa; TaraContainer int; Temperatura string; TemperaturaObservacao string; TerminalPortoDestino TerminalPorto; TerminalPortoOrigem TerminalPorto; TipoCargaDavevadiva TipoCargaDavevadiva; TipoContainerReserva TipoContainer; TipoDocumentoAverbacao TipoDocumentoAverbacao; TipoOperacao TipoOperacao; TipoPagamento TipoPagamento; TipoPropostaFeeder TipoPropostaFeeder; TipoRateio TipoEmissaoCTeDocumentos; TipoServicoCarga TipoServicoCarga, nullable; TipoTomador TipoTomador; Tomador Pessoa; Transbordo list of Transbordo; TransportadoraEmitente Empresa (Dominio.ObjetosDeValor); TransportadoraEmitentePedido Empresa (Davevadiva.Pessoas); UsarOutroEnderecoDestino boolean; UsarOutroEnderecoOrigem boolean; ValidarNumeroContainer boolean; ValorDescarga decimal; ValorFrete FreteValor; ValorFreteCalculado boolean; ValorPedagio decimal; ValorTaxaDocumento decimal; ValorTotalPaletes decimal; Viagem Viagem; ViagemJaFoiFinalizada boolean; ViagemLongoCurso Viagem
contract Agrupador (WebService.Carga.Agrupamento): CodigoAgrupador string; DataPrevisaoInicioViagem string; Pedidos list of PedidoAgrupamento; Roteirizacao list of Roteirizacao; TipoViagem string; Transportadora Empresa (Davevadiva.Pessoas); Veiculo Veiculo (Davevadiva.Frota)
contract PedidoAgrupamento (WebService.Carga.Agrupamento): DataCarregamento string; DataPrevisaoEntrega string; Expedidor Pessoa; IDIntegracao int; NotasFiscal list of NotaFiscal (Davevadiva.NFe); NumeroCarga string; NumeroPedido string; PedidoDeEncaixe boolean; Recebedor Pessoa; Reentrega boolean
contract Carregamento (WebService.Carregamento.EncaixeRetira): DataHoraEncaixe string; Filial Filial (Davevadiva.Filial); ModeloVeicular ModeloVeicular; Motorista Motorista (Davevadiva.Carga); Pedidos list of Pedido (WebService.Carregamento.EncaixeRetira); TipoCarga TipoCargaDavevadiva; TipoOperacao TipoOperacao; Transportador Empresa (Davevadiva.Pessoas); Veiculo Veiculo (Davevadiva.Frota)

group envelopes
envelope PaginacaoOfCarregamentoYCIsJlsP page Carregamento (Davevadiva.Carga)
envelope PaginacaoOfModeloVeicularYCIsJlsP page ModeloVeicular (Davevadiva.Carga)
envelope PaginacaoOfProtocolosVQbIXuKl page Protocolos (WebService.Carga)
envelope PaginacaoOfProtocolosoGuvdyq5 page Protocolos (Davevadiva.Documentos)
envelope PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H page RetornoAlteracaoPedido (WebService.Pedido)
envelope PaginacaoOfTipoCargaDavevadivaYCIsJlsP page TipoCargaDavevadiva (Davevadiva.Carga)
envelope PaginacaoOfTipoOperacaoYCIsJlsP page TipoOperacao (Davevadiva.Carga)
envelope PaginacaoOfValePedagioVQbIXuKl page ValePedagio (WebService.Carga)
envelope PaginacaoOfint page int
envelope RetornoOfAgrupamentoCargaYCIsJlsP result AgrupamentoCarga (Davevadiva.Carga)
envelope RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl result list of CargaAgrupadaAguardandoIntegracao (WebService.Carga)
envelope RetornoOfArrayOfCargaCancelamentog6I2ue_Sm result list of CargaCancelamento (WebService.CargaCancelamento)
envelope RetornoOfArrayOfCargaIntegracaoVQbIXuKl result list of CargaIntegracao (WebService.Carga)
envelope RetornoOfArrayOfCargaSituacaoVQbIXuKl result list of CargaSituacao (WebService.Carga)
envelope RetornoOfArrayOfCargaVQbIXuKl result list of Carga (WebService.Carga)
envelope RetornoOfArrayOfDocumentacaooGuvdyq5 result list of Documentacao (Davevadiva.Documentos)
envelope RetornoOfArrayOfEDINotfisYCIsJlsP result list of EDINotfis (Davevadiva.Carga)
envelope RetornoOfArrayOfProtocolosVQbIXuKl result list of Protocolos (WebService.Carga)
envelope RetornoOfArrayOfRateioFreteProdutoknUzgH84 result list of RateioFreteProduto (Davevadiva.Pedido)
envelope RetornoOfArrayOfstringuHEDJ7Dj result list of string
envelope RetornoOfCargaCancelamentoVQbIXuKl result CargaCancelamento (WebService.Carga)
envelope RetornoOfCargaVQbIXuKl result Carga (WebService.Carga)
envelope RetornoOfCargapqvO6z3K result Carga (WebService.Carga.Resumo)
envelope RetornoOfCarregamentoPreCargaYCIsJlsP result CarregamentoPreCarga (Davevadiva.Carga)
envelope RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU result page of Carregamento (Davevadiva.Carga)
envelope RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU result page of ModeloVeicular (Davevadiva.Carga)
envelope RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU result page of Protocolos (WebService.Carga)
envelope RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU result page of Protocolos (Davevadiva.Documentos)
envelope RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU result page of RetornoAlteracaoPedido (WebService.Pedido)
envelope RetornoOfPaginacaoOfTipoCargaDavevadivaYCIsJlsP51p1vPsU result page of TipoCargaDavevadiva (Davevadiva.Carga)
envelope RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU result page of TipoOperacao (Davevadiva.Carga)
envelope RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU result page of ValePedagio (WebService.Carga)
envelope RetornoOfPaginacaoOfint51p1vPsU result page of int
envelope RetornoOfProtocolosVQbIXuKl result Protocolos (WebService.Carga)
envelope RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX result RetornoSolicitacaoCancelamento (Davevadiva.Enumeradores)
envelope RetornoOfboolean result boolean
envelope RetornoOfint result int
envelope RetornoOfstring result string

# Operations, in the interface's order.
operation GerarEncaixeRetira: carregamentoIntegracao Carregamento (WebService.Carregamento.EncaixeRetira) -> RetornoOfArrayOfProtocolosVQbIXuKl
operation AtualizarPLPeObejtoPostalCorreios: postagensCorreios list of PostagemCorreios (WebService.Carga) -> RetornoOfboolean
operation RecebimentoBooking: booking Booking (WebService.Carga) -> RetornoOfboolean
operation SolicitarPreCalculoCarga: cargaIntegracaoPreCalculo CargaPreCalculoFrete (WebService.Carga) -> RetornoOfboolean
operation InformarRotaCarga: rotaFrete CargaRotaFrete (WebService.Carga) -> RetornoOfboolean
operation IntegrarValePedagioCarga: integracaoValePedagio ValePedagio (WebService.Carga) -> RetornoOfboolean
operation InformarDadosTransporteCarga: dadosTransporte DadosTransporte (WebService.Carga) -> RetornoOfboolean
operation InformarEmbarqueContainer: embarqueContainer EmbarqueContainer (WebService.Carga) -> RetornoOfboolean
operation GerarCarregamento: carregamento Carregamento (Davevadiva.Carga) -> RetornoOfint
operation AjustarDatasPedido: ajusteDatasPedido AjusteDatasPedido (WebService.Carga) -> RetornoOfboolean
operation CallbackIntegracaoBooking: retornoBooking RetornoBooking (WebService.Carga) -> RetornoOfboolean
operation SalvarDocumentoTransporte: documentoTransporte DocumentoTransporte (WebService.Rest) -> RetornoOfint
operation AdicionarCargaCompleta: cargaIntegracaoCompleta CargaIntegracaoCompleta (WebService.Carga) -> RetornoOfint
operation EnviarCancelamentoCarga: envioCancelamentoCarga EnvioCancelamentoCarga (WebService.CargaCancelamento) -> RetornoOfboolean
operation EnviarCargaDocumentos: cargaDocumentos CargaDocumentos (WebService.Carga) -> RetornoOfboolean
operation ConfirmarFrete: protocolo Protocolos (WebService.Carga) -> RetornoOfboolean
operation InformarSeparacaoMercadoria: protocolo int; percentualSeparacao int; separacaoMercadoriaConfirmada boolean -> RetornoOfboolean
operation SalvarNavioViagemDirecao: viagem Viagem (Davevadiva.Carga) -> RetornoOfboolean
operation AlterarQuantidadeContainerBooking: novaQuantidade int; numeroBooking string -> RetornoOfboolean
operation BuscarCargasPorTransportador: none -> RetornoOfArrayOfCargaVQbIXuKl
operation BuscarCargasPorTransportadorV2: naoRetornarCargasComplementares boolean, may be nil -> RetornoOfArrayOfCargaVQbIXuKl
operation ConfirmarIntegracaoCargaTransportador: protocolo int -> RetornoOfstring
operation EncerrarCarga: protocoloIntegracaoCarga int; ObservacaoEncerramento string -> RetornoOfboolean
operation BuscaTiposDeOperacao: inicio int; limite int -> RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU
operation BuscarModelosVeiculares: inicio int; limite int -> RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU
operation BuscarTiposDeCargaDavevadiva: inicio int; limite int -> RetornoOfPaginacaoOfTipoCargaDavevadivaYCIsJlsP51p1vPsU
operation ConsultarCargaAtivaPorNumero: numeroCarga string -> RetornoOfProtocolosVQbIXuKl
operation AtualizarPedido: dadosIntegracao CargaIntegracao (WebService.Carga); protocoloCarga int; protocoloPedido int -> RetornoOfboolean
operation AdicionarCarga: cargaIntegracao CargaIntegracao (WebService.Carga) -> RetornoOfProtocolosVQbIXuKl
operation AdicionarAgrupamentoDeCargas: Agrupador Agrupador (WebService.Carga.Agrupamento) -> RetornoOfint
operation AgruparCargas: ProtocoloCargas list of int -> RetornoOfint
operation AtualizarCarga: cargaIntegracao CargaIntegracao (WebService.Carga); protocolo Protocolos (WebService.Carga) -> RetornoOfboolean
operation AtualizarValorFrete: protocolo Protocolos (WebService.Carga); valorFrete FreteValor (Davevadiva.Frete) -> RetornoOfboolean
operation AtualizarStatusPreCarga: protocolo Protocolos (WebService.Carga); etapas list of AtualizacaoStatusEtapa (WebService.GestaoPatio) -> RetornoOfboolean
operation AtualizarRolagemCarga: cargaAtualizacaoRolagem CargaAtualizacaoRolagem (WebService.Carga); protocolo Protocolos (WebService.Carga) -> RetornoOfboolean
operation BuscarCarga: protocolo Protocolos (WebService.Carga) -> RetornoOfArrayOfCargaIntegracaoVQbIXuKl
operation BuscarCargasAgrupadasAguardandoIntegracao: none -> RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl
operation ConfirmarIntegracaoCargasAgrupadas: ListaProtocoloCarga list of int -> RetornoOfboolean
operation BuscarSituacaoCarga: protocolo Protocolos (WebService.Carga) -> RetornoOfArrayOfCargaSituacaoVQbIXuKl
operation BuscarDocumentacao: protocolo Protocolos (Davevadiva.Documentos) -> RetornoOfArrayOfDocumentacaooGuvdyq5
operation BuscarDocumentacoesPendentesIntegracao: inicio int; limite int -> RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU
operation BuscarCargasPendentesIntegracao: inicio int; limite int; codigoIntegracaoTipoOperacao string; codigoIntegracaoFilial string -> RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
operation BuscarCargasRedespachoPendenteIntegracao: inicio int; limite int -> RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
operation AdicionarPedido: protocolo Protocolos (WebService.Carga); cargaIntegracao CargaIntegracao (WebService.Carga) -> RetornoOfProtocolosVQbIXuKl
operation TransferirPedidoEntreCargas: protocoloOriginal Protocolos (WebService.Carga); protocoloFinal Protocolos (WebService.Carga) -> RetornoOfboolean
operation RemoverPedido: protocolo Protocolos (WebService.Carga) -> RetornoOfboolean
operation ConfirmarIntegracaoCarga: protocolo Protocolos (WebService.Carga) -> RetornoOfboolean
operation FecharCarga: protocoloIntegracaoCarga int -> RetornoOfboolean
operation AverbarCarga: protocoloIntegracaoCarga int; codigoBooking int; numeroBooking string; codigoOrdemServico int; numeroOrgemServico string; forma FormaAverbacaoCTE (Dominio.Enumeradores); novoValorMercadoria decimal -> RetornoOfboolean
operation BloquearCancelamentoCarga: protocoloIntegracaoCarga int; codigoBooking int; numeroBooking string; codigoOrdemServico int; numeroOrgemServico string -> RetornoOfboolean
operation InformarSinitroAvariaCarga: protocoloIntegracaoCarga int; codigoBooking int; numeroBooking string; codigoOrdemServico int; numeroOrgemServico string; chaveCTe string -> RetornoOfboolean
operation BuscarCargasAguardandoConfirmacaoCancelamento: inicio int; limite int -> RetornoOfPaginacaoOfint51p1vPsU
operation ConfirmarRecebimentoCancelamentoCarga: protocoloIntegracaoCarga int -> RetornoOfboolean
operation SolicitarCancelamentoDaCarga: protocoloIntegracaoCarga int; motivoDoCancelamento string; usuarioERPSolicitouCancelamento string -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
operation SolicitarCancelamentoDosDocumentosDaCarga: protocoloIntegracaoCarga int; motivoDoCancelamento string; usuarioERPSolicitouCancelamento string -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
operation SolicitarCancelamentoDoPedido: protocoloIntegracaoPedido int; motivoDoCancelamento string -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
operation ConsultarDetalhesCancelamentoDaCarga: protocoloIntegracaoCarga int -> RetornoOfCargaCancelamentoVQbIXuKl
operation ConsultarDetalhesCancelamentoDocumentosDaCarga: protocoloIntegracaoCarga int -> RetornoOfCargaCancelamentoVQbIXuKl
operation ConsultarRateioFreteProdutos: protocolo Protocolos (WebService.Carga) -> RetornoOfArrayOfRateioFreteProdutoknUzgH84
operation BuscarCargaPorCodigosIntegracao: codigosIntegracao CodigosIntegracao (WebService.Carga) -> RetornoOfArrayOfCargaIntegracaoVQbIXuKl
operation BuscarResumoCargaPorCodigosIntegracao: codigosIntegracao CodigosIntegracao (WebService.Carga) -> RetornoOfCargapqvO6z3K
operation BuscarCarregamentoEmMontagemPendenteIntegracao: inicio int; limite int -> RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
operation BuscarCarregamentosPendentesIntegracao: inicio int; limite int -> RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
operation BuscarPreCarga: protocoloPreCarga int -> RetornoOfCarregamentoPreCargaYCIsJlsP
operation ConfirmarIntegracaoCarregamento: protocolo int -> RetornoOfboolean
operation ConfirmarIntegracaoCarregamentoEmMontagem: protocolo int -> RetornoOfboolean
operation VincularCargas: protocolos list of Protocolos (WebService.Carga) -> RetornoOfboolean
operation BloquearCargaFilaCarregamento: protocolo int -> RetornoOfboolean
operation LiberarCargaFilaCarregamento: protocolo int -> RetornoOfboolean
operation LiberarEmissaoSemNFe: protocoloIntegracaoCarga int -> RetornoOfboolean
operation SolicitarEnvioEmailDocumentosDaCarga: protocoloIntegracaoCarga int; emails string -> RetornoOfboolean
operation ConfirmarImpressaoCarga: protocolo int -> RetornoOfboolean
operation ConfirmarIntegracaoCargaComCanhotosDigitalizados: protocolo int -> RetornoOfboolean
operation AlterarNumeroCarga: protocoloCarga int; numeroCarga string -> RetornoOfboolean
operation RemoverOutrosNumerosCarga: protocoloCarga int; numeroCarga string -> RetornoOfboolean
operation ConsultarCargaPedido: protocoloPedido int -> RetornoOfboolean
operation InformarInicioViagemCarga: protocoloCarga int; dataHora string -> RetornoOfboolean
operation BuscarCargasCanceladasPorTransportador: none -> RetornoOfArrayOfCargaCancelamentog6I2ue_Sm
operation ConfirmarIntegracaoCancelamentoTransportador: protocolo int -> RetornoOfstring
operation BuscarDiarioBordo: protocoloCarga int -> RetornoOfstring
operation AlterarPedido: alteracaoPedido AlteracaoPedido (WebService.Pedido) -> RetornoOfboolean
operation AtualizarModeloVeicularCarga: modeloVeicular ModeloVeicular (Davevadiva.Carga); protocolo Protocolos (WebService.Carga) -> RetornoOfboolean
operation BuscarReciboValePedagio: protocoloCarga int -> RetornoOfstring
operation BuscarListaReciboValePedagio: protocoloCarga int -> RetornoOfArrayOfstringuHEDJ7Dj
operation BuscarDocumentoCIOT: protocoloCarga int -> RetornoOfstring
operation ConsultarAlteracoesPedidosFinalizadas: inicio int; limite int -> RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU
operation BuscarCargasComCanhotosDigitalizados: inicio int; limite int -> RetornoOfPaginacaoOfint51p1vPsU
operation CriarFaixaTemperatura: codigoIntegracao string; descricao string; faixaInicial decimal; faixaFinal decimal -> RetornoOfboolean
operation AtualizarFaixaTemperatura: codigoIntegracao string; descricao string; faixaInicial decimal, may be nil; faixaFinal decimal, may be nil -> RetornoOfboolean
operation BuscarEDINotfisCargas: dataHoraInicio string -> RetornoOfArrayOfEDINotfisYCIsJlsP
operation BuscarAgrupamentoCarga: protocoloCarga int -> RetornoOfAgrupamentoCargaYCIsJlsP
operation ConfirmarConsultaAlteracoesPedidosFinalizadas: protocolosIntegracaoPedido list of int -> RetornoOfboolean
operation BuscarCargaPedidoDestinado: none -> RetornoOfArrayOfCargaVQbIXuKl
operation BuscarDetalhesValePedagio: protocoloCarga int -> RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU
operation ConfirmarIntegracaoCargaPedidoDestinado: protocolo int -> RetornoOfboolean
operation DisponibilizarCargaPedidosDestinadoParaSeparacao: pedidos list of Pedido (WebService.Carga) -> RetornoOfboolean
operation BuscarCargaPorTransportador: protocoloCarga int -> RetornoOfCargaVQbIXuKl
operation SalvarProduto: produto Produto (Davevadiva.Pedido) -> RetornoOfboolean
operation IniciarViagem: chaveCTe string; dataInicioViagem string; nomeEmpurrador string -> RetornoOfboolean
operation FinalizarViagem: chaveCTe string; dataFinalViagem string -> RetornoOfboolean
operation AtualizarPrevisaoEntrega: chaveCTe string; dataPrevisaoEntrega string -> RetornoOfboolean
