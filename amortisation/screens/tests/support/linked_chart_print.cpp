// The screens' tests look into the chart window and set the printer: the
// chart and the printing are linked into every test instead of loaded.
#include <QtPlugin>

Q_IMPORT_PLUGIN(ChartAndPrintPlugin)
