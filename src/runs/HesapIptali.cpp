#include "runs/HesapIptali.h"

#include <QStringList>
#include <functional>
#include <optional>

#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace HesapIptali {

namespace db = mvx::db;

namespace {

// One kind of row the cancellation deletes: its table and month, the counter it adds to.
struct Hedef {
  QString tablo;
  int ay = 0;
  qint64 Sayilar::*sayac = nullptr;
  bool yilli = false;  // Personel_Terfii with its year column: only the working year's rows
};

QList<Hedef> hedefler(const Donem& donem, const Secim& s) {
  QList<Hedef> h;
  const QString aylik = QStringLiteral("Personel_Aylik_Hesap");
  if (s.normal) h << Hedef{aylik, s.ay, &Sayilar::normal};
  if (s.kistel) h << Hedef{QStringLiteral("Personel_Kistel"), s.ay, &Sayilar::kistel};
  for (int fark : s.farkAylari)
    if (fark >= 13 && fark <= 22) h << Hedef{aylik, fark, &Sayilar::fark};
  if (s.terfi)
    h << Hedef{QStringLiteral("Personel_Terfii"), s.ay, &Sayilar::terfi,
               db::columnExists(donem.BordroDb, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_Yil"))};
  if (s.ekders) {
    h << Hedef{QStringLiteral("Ekders_Hesaplari"), s.ay, &Sayilar::ekders};
    if (s.ekdersSaatleri) {
      h << Hedef{QStringLiteral("Ekders_Detaylari"), s.ay, &Sayilar::ekdersSaati};
      h << Hedef{QStringLiteral("Ekders_Saatleri"), s.ay, &Sayilar::ekdersSaati};
    }
  }
  return h;
}

QString kosul(const Hedef& h, bool tumKisiler) {
  QString k = QStringLiteral(" WHERE Per_Ay = ?");
  if (h.yilli) k += QStringLiteral(" AND Per_Yil = ?");
  if (!tumKisiler) k += QStringLiteral(" AND Per_Sira_No = ?");
  return k;
}

db::Params parametreler(const Donem& donem, const Hedef& h, std::optional<qint32> kisi) {
  db::Params p{h.ay};
  if (h.yilli) p.add(donem.yil());
  if (kisi) p.add(*kisi);
  return p;
}

const QString kIsaretKosulu = QStringLiteral(
    " FROM Personel_Genel WHERE Per_Ay = ? AND Per_TerfiOldu = 1 AND Per_TerfiMaastaYapildi = 1");
const QString kIsaretTemizle = QStringLiteral(
    "UPDATE Personel_Genel SET Per_TerfiOldu = 0, Per_TerfiMaastaYapildi = 0, Per_SonTerfiTuru = '', "
    "Per_SonFiiliDerece = 0, Per_SonFiiliKademe = 0, Per_SonEmekliDerece = 0, Per_SonEmekliKademe = 0, "
    "Per_SonKidemYili = 0 WHERE Per_Ay = ? AND Per_TerfiOldu = 1 AND Per_TerfiMaastaYapildi = 1");

// Goes through the persons (or once for all of them) and runs `islem` on each target.
template <class Islem, class IsaretIslem>
void dolas(const Donem& donem, const Secim& secim, const QList<qint32>& kisiler, bool tumKisiler, Islem islem,
           IsaretIslem isaretIslem, const std::function<void(int)>& kisiBitti = {}) {
  const QList<Hedef> h = hedefler(donem, secim);
  const bool isaretler = secim.terfiIsaretleri && (secim.normal || secim.terfi);
  if (tumKisiler) {
    for (const Hedef& x : h) islem(x, kosul(x, true), parametreler(donem, x, std::nullopt));
    if (isaretler) isaretIslem(QString(), db::Params{secim.ay});
    return;
  }
  for (int i = 0; i < kisiler.size(); ++i) {
    const qint32 no = kisiler.at(i);
    for (const Hedef& x : h) islem(x, kosul(x, false), parametreler(donem, x, no));
    if (isaretler) isaretIslem(QStringLiteral(" AND Per_Sira_No = ?"), db::Params{secim.ay, no});
    if (kisiBitti) kisiBitti(i);
  }
}

}  // namespace

QList<IptalKisisi> Kisiler(const Donem& donem) {
  QList<IptalKisisi> liste;
  for (db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Vergi_No, Per_Gorev_Yeri_Okul FROM Personel_Genel "
                          "WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem.Ay});
       c.next();) {
    IptalKisisi k;
    k.no = qint32(mvx::common::KayitOkuyuculari().toInt(c.value(0)));
    const QString ad = MGenel::NullToTrimmedString(c.value(1)), soyad = MGenel::NullToTrimmedString(c.value(2));
    k.adSoyad = ad + u' ' + soyad;
    k.soyadAd = soyad + u' ' + ad;
    k.vergiNo = MGenel::NullToTrimmedString(c.value(3));
    k.gorevYeri = MGenel::NullToTrimmedString(c.value(4));
    liste << k;
  }
  return liste;
}

QString IlerlemeMetni(int toplam, int sira, qint32 no, const QString& ad) {
  return QStringLiteral("%1/%2 (%3%4)").arg(toplam).arg(sira).arg(no).arg(ad);
}

Sayilar Say(const Donem& donem, const Secim& secim, const QList<qint32>& kisiler, bool tumKisiler) {
  Sayilar s;
  dolas(
      donem, secim, kisiler, tumKisiler,
      [&](const Hedef& h, const QString& k, const db::Params& p) {
        s.*h.sayac += donem.BordroDb.lookup(QStringLiteral("SELECT count(*) FROM %1%2").arg(h.tablo, k), p).toLongLong();
      },
      [&](const QString& ek, const db::Params& p) {
        s.terfiIsareti += donem.BordroDb.lookup(QStringLiteral("SELECT count(*)") + kIsaretKosulu + ek, p).toLongLong();
      });
  return s;
}

Sayilar IptalEt(const Donem& donem, const Secim& secim, const Numaralama::Yukleme& yuklenen,
                const QList<qint32>& verilen, mvx::liste::ListeIlerleme& ilerleme, const QStringList& verilenAdlar,
                bool tumKisiler) {
  Sayilar s;
  std::optional<Numaralama::KisiBirimi> kisiBirimi;
  std::optional<Numaralama::YazmaBirimi> tumBirimi;
  QList<qint32> kisiler;
  QStringList adlar;
  if (tumKisiler) {
    // Every person's rows of the month, chosen by the month inside the unit: no number is given.
    tumBirimi.emplace(donem.BordroDb, Numaralama::Birim::IcOkunan);
  } else {
    // Only the persons still under the numbers they were ticked with.
    kisiBirimi.emplace(donem.BordroDb, yuklenen, verilen, QStringLiteral("HesapIptali:IptalEt"));
    s.gecilenler = kisiBirimi->secilenler().gecilenMetinleri();
    for (int i = 0; i < verilen.size(); ++i)
      if (kisiBirimi->yazilacak(verilen.at(i))) {
        kisiler << verilen.at(i);
        if (i < verilenAdlar.size()) adlar << verilenAdlar.at(i);
      }
  }
  const int toplam = int(kisiler.size());
  dolas(
      donem, secim, kisiler, tumKisiler,
      [&](const Hedef& h, const QString& k, const db::Params& p) {
        s.*h.sayac += donem.BordroDb.execute(QStringLiteral("DELETE FROM %1%2").arg(h.tablo, k), p);
      },
      [&](const QString& ek, const db::Params& p) { s.terfiIsareti += donem.BordroDb.execute(kIsaretTemizle + ek, p); },
      [&](int i) {
        const QString ad = i < adlar.size() ? adlar.at(i) : QString();
        ilerleme.kisi(IlerlemeMetni(toplam, i + 1, kisiler.at(i), ad), double(i + 1) / toplam);
      });
  if (kisiBirimi) kisiBirimi->commit();
  if (tumBirimi) tumBirimi->commit();
  ilerleme.kisi(QString(), 0);
  return s;
}

}  // namespace HesapIptali
