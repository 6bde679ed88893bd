#pragma once
// What the extra-lesson layouts (the payrolls and the chart) share: ruled captions and fields, and
// the signature area of the report footer with its four approval blocks and the list date.

#include <QRect>
#include <QString>

#include "engine/ListeOnaylari.h"
#include "platform/report/Report.h"

namespace Module_EkDers {

// A framed caption (bold, centred and wrapped by default) and a framed field (right-aligned).
rpt::Control& bordroEtiketi(rpt::Section& s, const QString& ad, const QRect& r, const QString& yazi, double boyut,
                            bool kalin = true, rpt::HAlign h = rpt::HAlign::Center);
rpt::Control& bordroAlani(rpt::Section& s, const QString& ad, const QRect& r, double boyut,
                          rpt::HAlign h = rpt::HAlign::Right, bool cerceve = true);

// The names of the first two blocks' captions ("DÜZENLEYEN", "TAHAKKUK AMİRİ" by design).
struct ImzaAdlari {
  QString duzenleyen = QStringLiteral("LblDuzenleyen");
  QString tahakkuk = QStringLiteral("LblTahakkukAmiri");
};

// Four blocks of three lines side by side from (sol, ust) over `genislik`: the two captioned
// ones (captions, TxtMutemetAdi/Unvani, TxtTahakkukAdi/Unvani), fldOnay31..33 and fldOnay41..43;
// the list date TxtTarih under the first block.
void imzaBloklari(rpt::Section& rf, int ust, int sol, int genislik, const ImzaAdlari& adlar = {});
// The approval texts into the blocks (block n, line k from line k of the n-th ticked approval); a
// block without a first line keeps its design caption.
void onaylariYaz(rpt::Report& r, const genelmodule::OnayBilgileri& o, const ImzaAdlari& adlar = {});

}  // namespace Module_EkDers
