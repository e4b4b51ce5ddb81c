# What the four services of the transport-management system share: the namespace
# URIs that hold the provider's host (settings: environment variable, item of the
# installation's configuration file, default value) and the data-contract namespaces
# in their short form, each the data-contract base followed by its CLR namespace.

setting Contratos ORBEX_WS_CONTRATOS ws/contratos http://schemas.datacontract.org/2004/07/
setting Servico ORBEX_WS_SERVICO ws/servico http://tempuri.org/
setting Arrays ORBEX_WS_ARRAYS ws/arrays http://schemas.microsoft.com/2003/10/Serialization/Arrays
setting Mensagem ORBEX_WS_MENSAGEM ws/mensagem http://schemas.microsoft.com/Message

namespace Servico Servico
namespace Arrays Arrays
namespace Mensagem Mensagem
namespace Dominio.ObjetosDeValor Contratos+Dominio.ObjetosDeValor
namespace Dominio.Enumeradores Contratos+Dominio.Enumeradores
namespace ZEV.WebService Contratos+ZEV.WebService
namespace CTe Contratos+Dominio.ObjetosDeValor.CTe
namespace Davevadiva.CTe Contratos+Dominio.ObjetosDeValor.Davevadiva.CTe
namespace Davevadiva.Carga Contratos+Dominio.ObjetosDeValor.Davevadiva.Carga
namespace Davevadiva.Carga.MontagemCarga Contratos+Dominio.ObjetosDeValor.Davevadiva.Carga.MontagemCarga
namespace Davevadiva.ConfiguracaoContabil Contratos+Dominio.ObjetosDeValor.Davevadiva.ConfiguracaoContabil
namespace Davevadiva.Documentos Contratos+Dominio.ObjetosDeValor.Davevadiva.Documentos
namespace Davevadiva.Enumeradores Contratos+Dominio.ObjetosDeValor.Davevadiva.Enumeradores
namespace Davevadiva.Escrituracao Contratos+Dominio.ObjetosDeValor.Davevadiva.Escrituracao
namespace Davevadiva.Filial Contratos+Dominio.ObjetosDeValor.Davevadiva.Filial
namespace Davevadiva.Financeiro Contratos+Dominio.ObjetosDeValor.Davevadiva.Financeiro
namespace Davevadiva.Frete Contratos+Dominio.ObjetosDeValor.Davevadiva.Frete
namespace Davevadiva.Frota Contratos+Dominio.ObjetosDeValor.Davevadiva.Frota
namespace Davevadiva.ICMS Contratos+Dominio.ObjetosDeValor.Davevadiva.ICMS
namespace Davevadiva.ISS Contratos+Dominio.ObjetosDeValor.Davevadiva.ISS
namespace Davevadiva.Localidade Contratos+Dominio.ObjetosDeValor.Davevadiva.Localidade
namespace Davevadiva.Logistica Contratos+Dominio.ObjetosDeValor.Davevadiva.Logistica
namespace Davevadiva.NFe Contratos+Dominio.ObjetosDeValor.Davevadiva.NFe
namespace Davevadiva.Pedido Contratos+Dominio.ObjetosDeValor.Davevadiva.Pedido
namespace Davevadiva.Pessoas Contratos+Dominio.ObjetosDeValor.Davevadiva.Pessoas
namespace Davevadiva.Produtos Contratos+Dominio.ObjetosDeValor.Davevadiva.Produtos
namespace Davevadiva.Usuarios Contratos+Dominio.ObjetosDeValor.Davevadiva.Usuarios
namespace Enumerador Contratos+Dominio.ObjetosDeValor.Enumerador
namespace MDFe Contratos+Dominio.ObjetosDeValor.MDFe
namespace WebService Contratos+Dominio.ObjetosDeValor.WebService
namespace WebService.CTe Contratos+Dominio.ObjetosDeValor.WebService.CTe
namespace WebService.Carga Contratos+Dominio.ObjetosDeValor.WebService.Carga
namespace WebService.Carga.Agrupamento Contratos+Dominio.ObjetosDeValor.WebService.Carga.Agrupamento
namespace WebService.Carga.Resumo Contratos+Dominio.ObjetosDeValor.WebService.Carga.Resumo
namespace WebService.CargaCancelamento Contratos+Dominio.ObjetosDeValor.WebService.CargaCancelamento
namespace WebService.Carregamento.EncaixeRetira Contratos+Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira
namespace WebService.GestaoPatio Contratos+Dominio.ObjetosDeValor.WebService.GestaoPatio
namespace WebService.MDFe Contratos+Dominio.ObjetosDeValor.WebService.MDFe
namespace WebService.NFe Contratos+Dominio.ObjetosDeValor.WebService.NFe
namespace WebService.Ocorrencia Contratos+Dominio.ObjetosDeValor.WebService.Ocorrencia
namespace WebService.Pedido Contratos+Dominio.ObjetosDeValor.WebService.Pedido
namespace WebService.Rest Contratos+Dominio.ObjetosDeValor.WebService.Rest
namespace WebService.Rest.Unilever Contratos+Dominio.ObjetosDeValor.WebService.Rest.Unilever

# The simple types of the four services: the lists of simple values lie in the
# serialization-arrays namespace, the byte stream in the message-stream one.
simple StreamBody (Mensagem): bytes
arrays Arrays
