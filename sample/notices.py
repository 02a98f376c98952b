"""The notices that parents find on the local server, newest first."""

from dataclasses import dataclass

from sample.media import PICTURE_SIZE, Part, Picture


@dataclass(frozen=True)
class Notice:
    name: str
    date: str
    title: str
    text: str
    colour: str
    icons: tuple[str, str, str]  # A large one between two small ones.

    @property
    def picture(self) -> Picture:
        backdrop = (
            f'<rect width="{PICTURE_SIZE}" height="{PICTURE_SIZE}" rx="36" fill="{self.colour}"/>'
            '<circle cx="192" cy="192" r="150" fill="#fff" opacity="0.6"/>'
        )
        left, middle, right = (Picture(icon, icon) for icon in self.icons)
        parts = (Part(middle, 82, 82, 220), Part(left, 18, 20, 100), Part(right, 266, 264, 100))
        return Picture(f"notice_{self.name}", parts=(Part(Picture("backdrop", markup=backdrop)), *parts))


NOTICES = (
    Notice(
        "welcome",
        "2026-03-02",
        "펨비 누크에 오신 것을 환영합니다",
        "노래와 챈트, 이야기와 게임으로 영어를 만나 보세요.\n영어가 처음이라면 레벨 1의 첫 번째 책부터 시작하면 좋아요.",
        "#ffe9a8",
        ("balloon", "books", "party-popper"),
    ),
    Notice(
        "routine",
        "2026-02-23",
        "하루 15분, 이렇게 함께해 주세요",
        "노래 한 곡을 듣고 게임 한두 개를 하면 충분해요.\n아이가 소리 내어 따라 하면 틀려도 크게 칭찬해 주세요.",
        "#c9ecff",
        ("musical-notes", "alarm-clock", "clapping-hands"),
    ),
    Notice(
        "vacation",
        "2026-02-16",
        "방학 책으로 즐겁게 복습해요",
        "레벨 1의 6권과 11권은 복습하는 방학 책이에요.\n앞에서 배운 노래와 챈트를 이어서 들을 수 있어요.",
        "#d5f5c0",
        ("sun", "bus", "snowman"),
    ),
    Notice(
        "wifi",
        "2026-02-09",
        "와이파이 연결을 권해 드려요",
        "레벨을 처음 열 때 학습 자료를 내려받고, 영상은 볼 때마다 불러와요.\n모바일 데이터로 이용하면 요금이 나올 수 있어요.",
        "#ffd9ea",
        ("cloud", "house-with-garden", "antenna-bars"),
    ),
)
