#include "runs/HesapKisileri.h"

#include <algorithm>

#include <QHash>

#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "personnel/PersonelKodlamalari.h"
#include "personnel/PersonelListesi.h"

namespace MaasHesabi {

namespace db = mvx::db;

namespace {

QDate tarih(const QVariant& v) { return mvx::common::KayitOkuyuculari().toDate(v); }
int tamSayi(const QVariant& v) { return mvx::common::KayitOkuyuculari().toInt(v); }

// A whole number of at most two digits, or std::nullopt.
std::optional<int> gunSayisi(const QString& metin) {
  const QString t = metin.trimmed();
  if (t.isEmpty() || t.size() > 2) return std::nullopt;
  for (QChar c : t)
    if (!c.isDigit()) return std::nullopt;
  return t.toInt();
}

}  // namespace

QList<ListeKisisi> AyinKisileri(const Donem& donem, int ay) {
  Donem d = donem;
  d.Ay = ay;
  const bool gizli = donem.GenelParametreler && donem.GenelParametreler->ISTEN_AYRILANLAR_GOZUKMESIN;
  QList<ListeKisisi> liste;
  for (const Personel::ListeSatiri& s : Personel::PersonelListesi(d, QStringLiteral("*"), gizli)) {
    ListeKisisi k;
    k.no = s.siraNo;
    k.adSoyad = s.adSoyad();
    k.gorev = s.gorev;
    k.ucretli = s.ucretli;
    liste << k;
  }
  return liste;
}

QList<ListeKisisi> FarkKisileri(const Donem& donem, int esasAy, bool bosAdlar) {
  QList<ListeKisisi> liste;
  const int yil = donem.yil();
  for (db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Ucretli, Per_Kadro_Durumu, "
                          "Per_Islem_Tarihi FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {esasAy});
       c.next();) {
    const QString ad = MGenel::NullToTrimmedString(c.value(1));
    const QString soyad = MGenel::NullToTrimmedString(c.value(2));
    if (!bosAdlar && (ad + soyad).isEmpty()) continue;
    ListeKisisi k;
    k.no = qint32(tamSayi(c.value(0)));
    k.adSoyad = ad + u' ' + soyad;
    k.gorev = MGenel::NullToTrimmedString(c.value(3));
    k.ucretli = tamSayi(c.value(4));
    const QString kadro = mvx::common::bosMu(c.value(5)) ? QString() : c.value(5).toString();
    k.ayrildi = OnbestenOnceAyrildi(kadro, tarih(c.value(6)), yil, esasAy);
    k.sabit = k.ayrildi || TurOdenmez(k.ucretli);
    liste << k;
  }
  return liste;
}

QHash<qint32, KisiDurumu> KisiDurumlari(const db::Database& bordroDb, int ay, Numaralama::Yukleme* kisiler) {
  QHash<qint32, KisiDurumu> durumlar;
  if (kisiler) *kisiler = Numaralama::Yukleme{Numaralama::Kusak(bordroDb), {}};
  // The month's rows in the table's own order (one pass, no lookup of each row through the number
  // index); the persons are put in number order below.
  const QString sutunlar = QStringLiteral(
      "Per_Sira_No, Per_Ucretli, Per_Kadro_Durumu, Per_Islem_Tarihi, "
      "COALESCE(Per_EkMatrah_Plus, 0) <> 0 OR COALESCE(Per_EkMatrah_Minus, 0) <> 0");
  const QString sorgu = kisiler ? QStringLiteral("SELECT %1, Per_TcKimlikNo, Per_Ad, Per_Soyad FROM Personel_Genel "
                                                 "WHERE Per_Ay = ?")
                                      .arg(sutunlar)
                                : QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Ay = ?").arg(sutunlar);
  for (db::Cursor c = bordroDb.query(sorgu, {ay}); c.next();) {
    KisiDurumu k;
    k.kayitVar = true;
    k.ucretli = tamSayi(c.value(1));
    k.kadroDurumu = mvx::common::bosMu(c.value(2)) ? QString() : c.value(2).toString();
    k.islemTarihi = tarih(c.value(3));
    k.ekMatrahVar = tamSayi(c.value(4)) != 0;
    KisiDurumu& yer = durumlar[qint32(tamSayi(c.value(0)))];
    k.ekMatrahVar = k.ekMatrahVar || yer.ekMatrahVar;  // rows without a number share one entry: none is lost
    yer = k;
    if (kisiler && !c.isNull(0)) {
      auto metin = [&](int i) { return c.isNull(i) ? QString() : c.value(i).toString(); };
      kisiler->kisiler << Cakisma::KisiYap(c.value(0).toInt(), ay, metin(5), metin(6), metin(7));
    }
  }
  if (kisiler)
    std::sort(kisiler->kisiler.begin(), kisiler->kisiler.end(),
              [](const Cakisma::Kisi& a, const Cakisma::Kisi& b) { return a.siraNo < b.siraNo; });
  return durumlar;
}

bool TurOdenmez(int ucretli) {
  switch (ucretli) {
    case 1: case 2: case 3: case 5: case 6: case 9: case 12: return true;
    default: return false;
  }
}

bool OnbestenOnceAyrildi(const QString& kadroDurumu, const QDate& islemTarihi, int yil, int ay) {
  if (!Personel::AyrilmaKoduMu(Personel::IslemKodu(kadroDurumu))) return false;
  if (!islemTarihi.isValid() || ay < 1 || ay > 12) return false;
  return islemTarihi < QDate(yil, ay, 15);
}

Uygunluk HesapUygunlugu(Hesaplama::HesapTuru tur, const KisiDurumu& kisi, int yil, int takvimAyi) {
  if (!kisi.kayitVar) return Uygunluk::KayitYok;
  if (TurOdenmez(kisi.ucretli)) return Uygunluk::TurOdenmez;
  if (tur != Hesaplama::HesapTuru::Normal && OnbestenOnceAyrildi(kisi.kadroDurumu, kisi.islemTarihi, yil, takvimAyi))
    return Uygunluk::OnbestenOnceAyrildi;
  return Uygunluk::Uygun;
}

OdemeDonemi PesinOdemeDonemi(int yil, int ay) {
  const QDate ilk(yil, ay, 15);
  return {ilk, ilk.addMonths(1).addDays(-1)};
}

bool OdemeDonemindeAyrildi(const KisiDurumu& kisi, int yil, int ay) {
  if (kisi.ucretli != 0 && kisi.ucretli != 4) return false;
  if (!Personel::AyrilmaKoduMu(Personel::IslemKodu(kisi.kadroDurumu))) return false;
  if (!kisi.islemTarihi.isValid() || ay < 1 || ay > 12) return false;
  const OdemeDonemi d = PesinOdemeDonemi(yil, ay);
  return kisi.islemTarihi >= d.baslangic && kisi.islemTarihi <= d.bitis;
}

QString UygunlukMetni(Uygunluk u) {
  switch (u) {
    case Uygunluk::Uygun: return {};
    case Uygunluk::KayitYok: return QStringLiteral("Ayın personel kaydı yok.");
    case Uygunluk::TurOdenmez: return QStringLiteral("Personel türüne bu hesapta ödeme yapılmaz.");
    case Uygunluk::OnbestenOnceAyrildi: return QStringLiteral("Ayın 15'inden önce ayrılmış.");
  }
  return {};
}

std::optional<QString> GunHatasi(const QString& odenecek, const QString& ayinGunu, Gunler* gunler) {
  const std::optional<int> ay = gunSayisi(ayinGunu);
  if (!ay || *ay < 28 || *ay > 31) return QStringLiteral("Aydaki gün sayısı 28 ile 31 arasında olmalıdır.");
  const std::optional<int> gun = gunSayisi(odenecek);
  if (!gun || *gun < 1 || *gun > *ay)
    return QStringLiteral("Ödenecek gün sayısı 1 ile %1 arasında olmalıdır.").arg(*ay);
  if (gunler) *gunler = {*gun, *ay};
  return std::nullopt;
}

}  // namespace MaasHesabi
