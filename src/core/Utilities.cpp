// placeholder: filled by the core issue
namespace Veldmark::Core {}
