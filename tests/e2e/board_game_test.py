#!/usr/bin/env python3
"""A headless daily bot game with --board sends each finished game to a real
skyputt-server on loopback, which plays it again and counts it; games ended while
the board did not answer wait in the save folder and go at the next visit, each
counted once."""
import json
import os
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else "build"
GAME = os.path.join(BUILD, "skyputt")
SERVER = os.path.join(BUILD, "skyputt-server")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def play(save, board, seconds):
    """Plays the day's course headless with the bot; gives the run's report."""
    out = subprocess.run(
        [GAME, "--headless", "--autoplay=0.5", "--daily", "--seed", "3", "--seconds",
         str(seconds), "--save-dir", save, "--board", board, "--report", "-"],
        check=True, capture_output=True, text=True, timeout=120)
    return json.loads(out.stdout)


class BoardGameTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.db = os.path.join(self.folder.name, "board.db")
        port_file = os.path.join(self.folder.name, "port")
        self.server = subprocess.Popen(
            [SERVER, "--db", self.db, "--port", "0", "--port-file", port_file],
            stderr=subprocess.PIPE, text=True)
        for _ in range(100):
            if os.path.exists(port_file) and open(port_file).read().strip():
                break
            time.sleep(0.1)
        self.board = "http://127.0.0.1:" + open(port_file).read().strip()

    def tearDown(self):
        self.server.terminate()
        self.server.wait(timeout=10)
        self.server.stderr.close()
        self.folder.cleanup()

    def runs(self):
        with sqlite3.connect(self.db) as db:
            return db.execute("SELECT status, player FROM runs").fetchall()

    def test_games_offline_then_online_are_each_counted_once(self):
        save = os.path.join(self.folder.name, "save")
        queue = os.path.join(save, "board", "board-queue")
        # Nothing listens there: every finished game waits in the queue.
        offline = play(save, "http://127.0.0.1:%d" % free_port(), 90)
        self.assertGreaterEqual(offline["gamesEnded"], 1)
        self.assertEqual(offline["board"]["phase"], "offline")
        waiting = open(queue).read().split()
        self.assertEqual(len(waiting), offline["gamesEnded"])
        self.assertEqual(self.runs(), [])

        online = play(save, self.board, 90)
        player_id = open(os.path.join(save, "board", "board-player")).read().split("\n")[0]
        still = open(queue).read().split() if os.path.exists(queue) else []
        # The runs the last visit left went first; only a game ended in the run's
        # last moments may still wait.
        self.assertTrue(set(waiting).isdisjoint(still))
        self.assertLessEqual(len(still), 1)
        ended = offline["gamesEnded"] + online["gamesEnded"]
        for _ in range(100):
            runs = self.runs()
            if runs and all(status in ("counted", "refused") for status, _ in runs):
                break
            time.sleep(0.2)
        self.assertEqual(len(runs) + len(still), ended, "every game sent once")
        self.assertEqual({status for status, _ in runs}, {"counted"})
        self.assertEqual({player for _, player in runs}, {player_id})
        day = online["daily"]
        with urllib.request.urlopen(self.board + "/days/%s/players/%s/rank" % (day, player_id)) as r:
            rank = json.load(r)
        self.assertEqual(rank["rank"], 1)
        with urllib.request.urlopen(self.board + "/days/%s/top?n=10" % day) as r:
            top = json.load(r)["top"]
        self.assertEqual([entry["name"] for entry in top], [online["board"]["name"]])


if __name__ == "__main__":
    unittest.main()
