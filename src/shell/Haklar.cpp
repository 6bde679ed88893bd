#include "shell/Haklar.h"

#include "common/durum/Durum.h"

namespace genelmodule {
void MenuHakBul(const QString& kullanici, const QString& menuMetni, bool& girisHakki, bool& yazmaHakki) {
  const EkranHaklari h = Haklar::MenuHaklari(durum().SabitDb, kullanici, menuMetni);
  girisHakki = h.giris;
  yazmaHakki = h.yazma;
}
}  // namespace genelmodule
