/*
 * Translates stored margin steps and paper list indexes into twips and printer paper codes, and
 * puts them on a report. At the start of a run SayfaAyarlariniUygula calls SayfaAyarlarOku, which
 * reads the row through oku and leaves the result in durum(), from where it is copied to the page
 * and printer. That state is shared by all layouts and overwritten at each call, so it holds the
 * settings of the layout read last.
 */
#include "reporting/SayfaAyarlari.h"

#include "common/durum/Durum.h"
#include "common/Okuyucular.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace SayfaAyarlari {

namespace {

struct KagitTipi {
  const char* metin;
  int kod;
};

// The position in this table is the number stored in Kagit_Tipi, so reordering the entries would
// change the paper of rows already saved.
constexpr KagitTipi kKagitTipleri[kKagitTipiSayisi] = {
    {"", 0}, {"Sürekli Form", rpt::Letter}, {"A4", rpt::A4},
    {"A3", rpt::A3}, {"Özel Form", rpt::Custom}, {"A5", rpt::A5},
};

const QString kSorgu = QStringLiteral("SELECT * FROM ListeBilgileri WHERE ListeAdi = ?");

// A stored whole number; Null, empty and anything that is no number give `bos`.
int tamSayi(const QVariant& deger, int bos) {
  const std::optional<double> sayi = mvx::common::degerSayi(deger);
  if (!sayi || !std::isfinite(*sayi)) return bos;
  // Clamped before the conversion, because a double outside the range of int has no defined result
  // as an int.
  return int(std::nearbyint(std::clamp(*sayi, -1e6, 1e6)));
}

// Twips of a stored margin. The form keeps margins within its range; a value that came from
// elsewhere is held to it, so it can neither overflow nor throw a page far off the paper.
qint16 twipOf(int adim) {
  // 10 steps give 1000 twips; 150 steps are held to 100 and give 10000, which still fits 16 bits.
  return qint16(std::clamp(adim, kEnKucukBosluk, kEnBuyukBosluk) * kAdimTwip);
}

// A layout's own value in a 16-bit setting.
qint16 kisa(int deger) { return qint16(std::clamp<int>(deger, INT16_MIN, INT16_MAX)); }

}  // namespace

QString kagitTipiMetni(int kagitTipi) {
  return kagitTipi >= 0 && kagitTipi < kKagitTipiSayisi ? QString::fromUtf8(kKagitTipleri[kagitTipi].metin)
                                                        : QString();
}

int kagitKodu(int kagitTipi) {
  return kagitTipi > 0 && kagitTipi < kKagitTipiSayisi ? kKagitTipleri[kagitTipi].kod : 0;
}

int kagitTipi(int kagitKodu) {
  // Starts after the empty item, so code 0 gives -1 and not index 0.
  for (int i = 1; i < kKagitTipiSayisi; ++i)
    if (kKagitTipleri[i].kod == kagitKodu) return i;
  return -1;
}

std::optional<ListeSayfaAyari> oku(const mvx::db::Database& db, const QString& listeAdi) {
  mvx::db::Cursor satir = db.query(kSorgu, {listeAdi});
  if (!satir.next()) return std::nullopt;
  ListeSayfaAyari ayar;
  ayar.sol = tamSayi(satir.value(u"Sol_Bosluk"), 0);
  ayar.sag = tamSayi(satir.value(u"Sag_Bosluk"), 0);
  ayar.ust = tamSayi(satir.value(u"Ust_Bosluk"), 0);
  ayar.kagitTipi = tamSayi(satir.value(u"Kagit_Tipi"), -1);
  return ayar;
}

void kaydet(const mvx::db::Database& db, const QString& listeAdi, const ListeSayfaAyari& ayar) {
  mvx::db::Recordset rs = mvx::db::Recordset::open(db, QStringLiteral("ListeBilgileri"),
                                                   QStringLiteral("ListeAdi = ?"), {listeAdi});
  if (rs.next()) rs.edit();
  else rs.addNew();
  rs.setValue(u"ListeAdi", listeAdi.trimmed());
  // The steps are stored as given; the range is enforced on reading, in twipOf.
  rs.setValue(u"Sol_Bosluk", ayar.sol);
  rs.setValue(u"Sag_Bosluk", ayar.sag);
  rs.setValue(u"Ust_Bosluk", ayar.ust);
  rs.setValue(u"Kagit_Tipi", ayar.kagitTipi);
  rs.update();
}

void SayfaAyarlarOku(const rpt::Report& rapor) {
  Durum& d = durum();
  std::optional<ListeSayfaAyari> ayar;
  try {
    ayar = oku(d.SabitDb, rapor.name());
  } catch (const mvx::db::DbError&) {
    // Settings that cannot be read are no reason to refuse a print: the layout keeps its own.
    ayar.reset();
  }
  if (!ayar) {
    // The layout's own values go into the shared state so that SayfaAyarlariniUygula can copy them
    // back unchanged, instead of applying those of the layout read before.
    const rpt::PageSettings& sayfa = rapor.page();
    d.SayfaSolBosluk = kisa(sayfa.margins.left);
    d.SayfaSagBosluk = kisa(sayfa.margins.right);
    d.SayfaUstBosluk = kisa(sayfa.margins.top);
    d.SayfaKagitBoyutu = kisa(sayfa.paperSize);
    return;
  }
  d.SayfaSolBosluk = twipOf(ayar->sol);
  d.SayfaSagBosluk = twipOf(ayar->sag);
  d.SayfaUstBosluk = twipOf(ayar->ust);
  d.SayfaKagitBoyutu = qint16(kagitKodu(ayar->kagitTipi));
}

QString boslukEtiketi(int adim) {
  // For -5 steps: -500 twips x 2.54 / 1440 = -0.88, shown as "-5 (-0,88 cm)".
  const double cm = adim * kAdimTwip * 2.54 / rpt::kTwipsPerInch;
  return QStringLiteral("%1 (%2 cm)").arg(adim).arg(QString::number(cm, 'f', 2).replace(u'.', u','));
}

std::optional<ListeSayfaAyari> dosyadanOku(const QString& yol, const QString& baglanti, const QString& listeAdi) {
  // Open until the row has been copied into the result, which holds plain numbers and needs no
  // connection afterwards.
  const mvx::db::ScopedDatabase db(baglanti, yol);
  return oku(db.db(), listeAdi);
}

}  // namespace SayfaAyarlari

void SayfaAyarlariniUygula(rpt::Report& rapor) {
  SayfaAyarlari::SayfaAyarlarOku(rapor);
  const Durum& d = durum();
  // 0 stands for no paper chosen or an index outside the list; the paper set by the layout then
  // stays.
  if (d.SayfaKagitBoyutu != 0) {
    rapor.printer().paperSize = d.SayfaKagitBoyutu;
    rapor.page().paperSize = d.SayfaKagitBoyutu;
  }
  rapor.page().margins.left = d.SayfaSolBosluk;
  rapor.page().margins.right = d.SayfaSagBosluk;
  rapor.page().margins.top = d.SayfaUstBosluk;
}
